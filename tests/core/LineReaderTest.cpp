/*
 * Tests LineReader, which splits a byte buffer or a file into lines without their ends. CR, LF and
 * CRLF each end a line, while LF followed by CR is two ends. Byte 26 ends the input, each line is
 * cut to kLineLimit bytes, and an unterminated last line still counts. Every check compares
 * countLines with the lines next yields, and rewind must give the same lines again. ReferenceLines
 * restates the rules one byte at a time so that random inputs can be checked against the reader.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "text/LineReader.h"

namespace qmk {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Calls next until it returns false, copying each view into a string so the result outlives the
// reader.
Lines ReadAll(LineReader& reader) {
    Lines lines;
    std::string_view line;
    while (reader.next(line)) lines.emplace_back(line);
    return lines;
}

// A byte-at-a-time statement of the line rules, to check the reader's faster search against.
Lines ReferenceLines(const std::string& bytes) {
    Lines lines;
    std::string current;
    // open is true while bytes have been seen since the last line end. Trailing text without an
    // end therefore still becomes a line, but a final line end adds no empty line.
    bool open = false;
    // The loop stops at byte 26 as well as at the end, so nothing after it is split.
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 26; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // The cut to kLineLimit happens only when the line is stored, so bytes past the limit
            // are still consumed up to the real line end.
            lines.push_back(current.substr(0, LineReader::kLineLimit));
            current.clear();
            open = false;
            // A CR directly followed by LF is one end, so the LF is skipped. "\n\r" is not merged
            // and yields an empty line between.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.push_back(current.substr(0, LineReader::kLineLimit));
    return lines;
}

TEST(LineReader, SplitsAtEveryKindOfLineEnd) {
    // Exactly at the limit the cases expect no cut, and beyond it a cut at 80 bytes.
    const std::string x80(80, 'x');
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    // Trace of "byte 26 after CR": the CR ends "a", then byte 26 stops the input, so the following
    // LF and "b" never form lines.
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line without end", "a", {"a"}},
        {"one line with LF", "a\n", {"a"}},
        {"only a line end", "\n", {""}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"empty CRLF lines", "\r\n\r\n", {"", ""}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"CR at the end", "a\r", {"a"}},
        {"two CRs", "a\r\rb", {"a", "", "b"}},
        {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"mixed ends", "one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"blanks and tabs kept", " a\t \n", {" a\t "}},
        {"NUL is an ordinary byte", "a\0b\n"s, {"a\0b"s}},
        {"8-bit bytes kept", "\xE9t\xE9\n", {"\xE9t\xE9"}},
        {"byte 26 ends the file", "a\nb\x1a\nc\n", {"a", "b"}},
        {"byte 26 first",
         "\x1a"
         "abc\n",
         {}},
        {"byte 26 after CR", "a\r\x1a\nb", {"a"}},
        {"line of exactly 80 bytes", x80 + "\n", {x80}},
        {"longer line cut at 80", x80 + "tail\nnext", {x80, "next"}},
        {"cut line ends at a far CR", std::string(200, 'x') + "\rnext", {x80, "next"}},
        {"cut line ends at a far CRLF", std::string(81, 'x') + "\r\n\r\nz", {x80, "", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(c.bytes);
        // countLines runs before any next call and must agree with the lines read afterwards.
        EXPECT_EQ(reader.countLines(), c.expected.size());
        EXPECT_EQ(ReadAll(reader), c.expected);
    }
}

TEST(LineReader, CountAndRewindDoNotDependOnThePosition) {
    // The reader remembers the next CR and LF it found; after a rewind those lie ahead of earlier line
    // ends and must not be reused.
    LineReader reader("a\rb\nc\rd\r\ne"s);
    const Lines all = {"a", "b", "c", "d", "e"};
    std::string_view line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.next(line));
    // Counted in the middle of the read, the answer is still all five lines.
    EXPECT_EQ(reader.countLines(), all.size());
    // After rewind the read starts again from "a".
    reader.rewind();
    EXPECT_EQ(ReadAll(reader), all);
    // Once the end is reached, next keeps returning false, and the count does not change.
    EXPECT_FALSE(reader.next(line));
    EXPECT_EQ(reader.countLines(), all.size());
}

TEST(LineReader, MatchesTheByteByByteRulesOnRandomInput) {
    // Line ends of every kind at random distances, long runs without one kind, and now and then a
    // byte 26: the kind of input where remembered search positions go wrong.
    std::mt19937 random(20240613);
    // CR and LF appear twice each, so line ends are frequent.
    const char alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n', '\r', '\n'};
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        const int pieces = static_cast<int>(random() % 40);
        for (int p = 0; p < pieces; ++p) {
            const int run = static_cast<int>(random() % 120);
            // About one piece in three turns each LF into 'c', giving long runs with only CRs.
            const bool noLf = random() % 3 == 0;
            for (int i = 0; i < run; ++i) {
                char c = alphabet[random() % sizeof alphabet];
                if (noLf && c == '\n') c = 'c';
                bytes += c;
            }
            // About one piece in fifty ends with byte 26, after which the reference yields nothing
            // more.
            if (random() % 50 == 0) bytes += '\x1a';
        }
        SCOPED_TRACE("round " + std::to_string(round));
        const Lines expected = ReferenceLines(bytes);
        LineReader reader(bytes);
        EXPECT_EQ(reader.countLines(), expected.size());
        EXPECT_EQ(ReadAll(reader), expected);
    }
}

// The file holds CRLF, a lone CR, and byte 26 followed by text. open reads it with the same rules
// and yields no line for the text after byte 26.
TEST(LineReader, OpensFilesAndRefusesWhatCannotBeRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("first\r\nsecond\rthird\x1aignored");
    file.close();

    auto reader = LineReader::open(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(reader.has_value());
    EXPECT_EQ(ReadAll(*reader), (Lines{"first", "second", "third"}));

    // open returns an empty optional for a missing file and for a directory.
    EXPECT_FALSE(
        LineReader::open(QFile::encodeName(dir.filePath(QStringLiteral("missing.txt"))).toStdString()));
    EXPECT_FALSE(LineReader::open(QFile::encodeName(dir.path()).toStdString()));
}

}  // namespace
}  // namespace qmk
