// Paths as UTF-8 from the settings file to the file functions, and the verdict on a directory typed
// into the Setup tab.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/DirectoryCheck.h"
#include "files/PathText.h"

namespace qmk {
namespace {

// Valid UTF-8 passes through unchanged; any text that is not well-formed UTF-8 is taken as single
// bytes, each widened to its two-byte UTF-8 form, so the lone lead byte becomes two bytes. Every
// result must then be valid UTF-8.
TEST(PathText, Utf8StaysAndSingleBytePathsFromOlderFilesBecomeUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"/srv/pol", "/srv/pol"},
        {"/home/\xC5\x82ukasz/uo", "/home/\xC5\x82ukasz/uo"},  // ł in UTF-8
        {"C:\\j\xF3zef", "C:\\j\xC3\xB3zef"},                 // ó as one Latin-1 byte
        {"\xC3", "\xC3\x83"},                                 // a UTF-8 lead byte with nothing after it
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                     // an overlong form is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},         // nor is a surrogate
    };
    for (const auto& [file, path] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(PathFromFileText(file), path);
        EXPECT_TRUE(IsValidUtf8(path));
    }
}

class DirectoryCheckTest : public ::testing::Test {
protected:
    // Creates the directory under the scratch area, then for each name a subdirectory if it ends
    // in "/" or else an empty file, and returns the path in the form the checks take. Failures are
    // EXPECTs, so a bad fixture is reported while the case still runs.
    std::string make(const QString& relative, std::initializer_list<const char*> files = {}) {
        const QString path = scratch.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        for (const char* name : files) {
            if (QString::fromLatin1(name).endsWith(QLatin1Char('/'))) {
                EXPECT_TRUE(QDir(path).mkpath(QString::fromLatin1(name)));
                continue;
            }
            QFile file(QDir(path).filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        return PathFromQString(path);
    }
    // QTemporaryDir removes the scratch tree when the fixture is destroyed, so no test sees
    // another's directories.
    QTemporaryDir scratch;
};

TEST_F(DirectoryCheckTest, ClientDirectory) {
    // Art needs its index as well: art.mul without artidx.mul counts as no art. Names match in any
    // letter case. An empty path gives an empty, unusable verdict rather than "no such directory".
    const std::pair<std::string, std::string> cases[] = {
        {make(QStringLiteral("mul"), {"art.mul", "artidx.mul", "map0.mul"}), "art and map files found"},
        {make(QStringLiteral("uop"), {"artLegacyMUL.uop", "map0LegacyMUL.uop"}), "art and map files found"},
        // Copied from Windows in another letter case.
        {make(QStringLiteral("upper"), {"ART.MUL", "ArtIdx.mul", "MAP0.MUL"}), "art and map files found"},
        {make(QStringLiteral("noindex"), {"art.mul", "map0.mul"}), "no art.mul or artLegacyMUL.uop here"},
        {make(QStringLiteral("empty")), "no art.mul or artLegacyMUL.uop here"},
        {make(QStringLiteral("nomap"), {"artLegacyMUL.uop"}), "art files found, but no map0.mul or map0LegacyMUL.uop here"},
        {make(QStringLiteral("\u0142ukasz/uo"), {"artLegacyMUL.uop", "map0.mul"}), "art and map files found"},
        {PathFromQString(scratch.filePath(QStringLiteral("missing"))), "no such directory"},
        {"", ""},
    };
    for (const auto& [path, verdict] : cases) {
        SCOPED_TRACE(path);
        const DirectoryVerdict got = CheckClientDirectory(path);
        EXPECT_EQ(got.text, verdict);
        // Only the one success text may be usable; every other verdict must leave the path
        // unusable.
        EXPECT_EQ(got.usable, verdict == "art and map files found");
    }
}

TEST_F(DirectoryCheckTest, ServerDirectory) {
    // config and data must both be directories; the text names whichever one is missing.
    const std::pair<std::string, std::string> cases[] = {
        {make(QStringLiteral("pol"), {"config/", "data/"}), "config/ and data/ found"},
        {make(QStringLiteral("j\u00f3zef"), {"config/", "data/"}), "config/ and data/ found"},
        {make(QStringLiteral("configonly"), {"config/"}), "config/ found, but no data/ here"},
        {make(QStringLiteral("dataonly"), {"data/"}), "data/ found, but no config/ here"},
        // Files of those names are not the directories the server reads.
        {make(QStringLiteral("files"), {"config", "data"}), "no config/ or data/ here"},
        {PathFromQString(scratch.filePath(QStringLiteral("missing"))), "no such directory"},
    };
    for (const auto& [path, verdict] : cases) {
        SCOPED_TRACE(path);
        // As with the client check, usable must be true for the success text alone.
        const DirectoryVerdict got = CheckServerDirectory(path);
        EXPECT_EQ(got.text, verdict);
        EXPECT_EQ(got.usable, verdict == "config/ and data/ found");
    }
}

}  // namespace
}  // namespace qmk
