// The two ways to read whole lines: LineReader::nextWhole over bytes in memory and StreamLineReader over a
// file read in blocks. Both must give exactly the lines of the byte-by-byte rules, whatever the block
// size: a CR LF split between two blocks is one line end, a line longer than a block stays whole.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "text/LineReader.h"
#include "text/StreamLineReader.h"

namespace qmk {
namespace {

using Lines = std::vector<std::string>;

Lines WholeReferenceLines(const std::string& bytes) {
    Lines lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 26; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open) lines.push_back(current);
    return lines;
}

Lines Streamed(const std::string& path, std::size_t block) {
    auto reader = StreamLineReader::open(path, nullptr, block);
    Lines lines;
    if (!reader) return {"<cannot open>"};
    std::string_view line;
    while (reader->next(line)) lines.emplace_back(line);
    EXPECT_EQ(reader->error(), "");
    return lines;
}

TEST(WholeLineReaders, AgreeWithTheByteRulesForEveryBlockSize) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("lines.txt")).toStdString();
    std::mt19937 random(7);
    const char alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n', '\r', '\n'};
    std::vector<std::string> inputs = {"", "a", "a\r", "a\r\n", "\r\n\r\n", std::string(300, 'x') + "\r\ny",
                                       std::string("ab\x1a\ncd")};
    for (int round = 0; round < 150; ++round) {
        std::string bytes;
        const int run = static_cast<int>(random() % 400);
        for (int i = 0; i < run; ++i) bytes += alphabet[random() % sizeof alphabet];
        if (random() % 20 == 0) bytes += '\x1a';
        inputs.push_back(bytes);
    }
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const Lines expected = WholeReferenceLines(bytes);
        LineReader reader(bytes);
        Lines whole;
        std::string_view line;
        while (reader.nextWhole(line)) whole.emplace_back(line);
        EXPECT_EQ(whole, expected);

        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        for (std::size_t block : {16u, 17u, 64u, 4096u}) EXPECT_EQ(Streamed(path, block), expected) << block;
    }
}

TEST(WholeLineReaders, AMissingFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(StreamLineReader::open("/no/such/dir/pcs.txt", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qmk
