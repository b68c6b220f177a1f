// The item picture from small art files written by the test: placement, clipping, the stop rules and
// damaged files.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ClientFileBuilders.h"
#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ItemPicture.h"
#include "clientfiles/ScaleColor.h"

namespace qmk {
namespace {

using testing::ArtFiles;
using testing::ArtRecord;
using testing::Bytes;
using testing::ArtRow;
using testing::ArtRun;
using testing::SolidArt;

constexpr Rgb24 kFace = 0xC8D0D4;
constexpr std::uint16_t kRed = 0x7C00;

TEST(ScaleColor, WidensEachChannelRoundingDown) {
    const struct {
        std::uint16_t value;
        Rgb24 rgb;
    } cases[] = {
        {0x7FFF, 0xFFFFFF}, {0x0000, 0x000000}, {0x8000, 0x000000},  // bit 15 is not alpha
        {0x7C00, 0x0000FF}, {0x03E0, 0x00FF00}, {0x001F, 0xFF0000},  // red lands in the lowest byte
        {0x0421, 0x080808},                                          // 1 -> 8 in every channel
        {0x4210, 0x838383},                                          // 16 -> 131
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleColor(c.value), c.rgb) << std::hex << c.value;
}

class ArtPicture : public ::testing::Test {
protected:
    Canvas draw(int item) {
        files.write(QDir(dir.path()));
        Canvas canvas;
        result = RenderItemPicture(dir.path().toStdString(), item, kFace, canvas);
        return canvas;
    }
    static int CountNot(const Canvas& canvas, Rgb24 colour) {
        int n = 0;
        for (int y = 0; y < canvas.height; ++y)
            for (int x = 0; x < canvas.width; ++x) n += canvas.at(x, y) != colour;
        return n;
    }
    QTemporaryDir dir;
    ArtFiles files;
    PictureResult result;
};

TEST_F(ArtPicture, SquareIsCentredWithItsCornerAt45_79) {
    files.records = {{3821, SolidArt(44, 44, kRed)}};
    const Canvas canvas = draw(3821);
    EXPECT_EQ(result.outcome, PictureOutcome::Drawn);
    ASSERT_EQ(canvas.width, 135);
    ASSERT_EQ(canvas.height, 202);
    EXPECT_EQ(canvas.at(45, 79), 0x0000FFu);
    EXPECT_EQ(canvas.at(88, 122), 0x0000FFu);
    EXPECT_EQ(canvas.at(44, 79), kFace);
    EXPECT_EQ(canvas.at(45, 78), kFace);
    EXPECT_EQ(canvas.at(89, 122), kFace);
    EXPECT_EQ(canvas.at(88, 123), kFace);
    EXPECT_EQ(CountNot(canvas, kFace), 44 * 44);
}

TEST_F(ArtPicture, WidePictureStartsLeftOfTheBoxAndLosesBothEdges) {
    // Column c of the picture carries its own colour value c + 1, so each pixel tells its column.
    std::vector<std::uint16_t> columns(150);
    for (int c = 0; c < 150; ++c) columns[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(c + 1);
    files.records = {{100, ArtRecord(150, {ArtRow{ArtRun{0, columns}}})}};
    const Canvas canvas = draw(100);
    EXPECT_EQ(result.outcome, PictureOutcome::Drawn);
    const int y = (202 - 1) / 2;
    EXPECT_EQ(canvas.at(0, y), ScaleColor(7 + 1));      // columns 0-6 fall off the left
    EXPECT_EQ(canvas.at(134, y), ScaleColor(141 + 1));  // columns 142-149 fall off the right
}

TEST_F(ArtPicture, RunsSkipRightAndEveryValueIsDrawnBlackIncluded) {
    // ArtRow 0: skip 2, draw 2; skip 3 more, draw 1 black. ArtRow 1 empty.
    files.records = {{5, ArtRecord(10, {ArtRow{ArtRun{2, {kRed, kRed}}, ArtRun{3, {0x0000}}}, ArtRow{}})}};
    const Canvas canvas = draw(5);
    const int x0 = (135 - 10) / 2, y0 = (202 - 2) / 2;
    const Rgb24 expected[] = {kFace, kFace, 0x0000FF, 0x0000FF, kFace, kFace, kFace, 0x000000, kFace, kFace};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(canvas.at(x0 + x, y0), expected[x]) << x;
    EXPECT_EQ(CountNot(canvas, kFace), 3);
}

TEST_F(ArtPicture, NothingToDrawLeavesTheBoxCleared) {
    const struct {
        const char* what;
        int item;
        Bytes record;
        PictureOutcome outcome;
    } cases[] = {
        {"header A = 0", 1, ArtRecord(4, {ArtRow{ArtRun{0, {kRed}}}}, 0, 0), PictureOutcome::NoPicture},
        {"header B = 0xFFFF", 1, ArtRecord(4, {ArtRow{ArtRun{0, {kRed}}}}, 1, 0xFFFF), PictureOutcome::NoPicture},
        {"1025 rows", 1, SolidArt(1, 1025, kRed), PictureOutcome::TooTall},
        {"no rows", 1, ArtRecord(4, {}), PictureOutcome::NoPicture},
    };
    for (const auto& c : cases) {
        files.records = {{c.item, c.record}};
        const Canvas canvas = draw(c.item);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(CountNot(canvas, kFace), 0) << c.what;
    }
}

TEST_F(ArtPicture, ItemsWithoutAnEntryLeaveTheBoxCleared) {
    files.records = {{10, SolidArt(4, 4, kRed)}, {12, SolidArt(4, 4, kRed)}};
    for (int item : {11 /* index -1 */, 13 /* past the end of artidx.mul */, -20000 /* before its start */}) {
        const Canvas canvas = draw(item);
        EXPECT_EQ(result.outcome, PictureOutcome::NoPicture) << item;
        EXPECT_EQ(CountNot(canvas, kFace), 0) << item;
    }
    // Item 1 is entry 0x4001, a picture like any other.
    files.records = {{1, SolidArt(2, 2, kRed)}};
    EXPECT_EQ(CountNot(draw(1), kFace), 4);
}

TEST_F(ArtPicture, RunReaching2048StopsThePictureAndKeepsEarlierRows) {
    files.records = {{7, ArtRecord(4, {ArtRow{ArtRun{0, {kRed, kRed}}}, ArtRow{ArtRun{2000, std::vector<std::uint16_t>(48, kRed)}},
                                       ArtRow{ArtRun{0, {kRed}}}})}};
    const Canvas canvas = draw(7);
    EXPECT_EQ(result.outcome, PictureOutcome::RunLimit);
    EXPECT_EQ(CountNot(canvas, kFace), 2);  // row 0 only

    // 2047 is still drawn (off the box).
    files.records = {{7, ArtRecord(4, {ArtRow{ArtRun{2000, std::vector<std::uint16_t>(47, kRed)}}, ArtRow{ArtRun{0, {kRed}}}})}};
    const Canvas next = draw(7);
    EXPECT_EQ(result.outcome, PictureOutcome::Drawn);
    EXPECT_EQ(CountNot(next, kFace), 1);
}

TEST_F(ArtPicture, DamagedFilesNeverReadOutside) {
    files.records = {{3, SolidArt(8, 8, kRed)}};
    files.build();
    const QDir d(dir.path());

    // art.mul cut after the first run header of row 4: rows 0-3 stay. A row is 4 + 8 * 2 + 4 bytes.
    Bytes cut(files.data.begin(), files.data.begin() + 8 + 8 * 2 + 4 * 24 + 4);
    testing::WriteFile(testing::In(d, "artidx.mul"), files.index);
    testing::WriteFile(testing::In(d, "art.mul"), cut);
    Canvas canvas;
    result = RenderItemPicture(dir.path().toStdString(), 3, kFace, canvas);
    EXPECT_EQ(result.outcome, PictureOutcome::Truncated);
    EXPECT_EQ(CountNot(canvas, kFace), 4 * 8);

    // An index entry pointing past the end of art.mul.
    Bytes index = files.index;
    const std::size_t at = static_cast<std::size_t>(0x4000 + 3) * 12;
    index[at] = 0x00;
    index[at + 1] = 0x00;
    index[at + 2] = 0x10;  // offset 0x100000
    testing::WriteFile(testing::In(d, "artidx.mul"), index);
    testing::WriteFile(testing::In(d, "art.mul"), files.data);
    result = RenderItemPicture(dir.path().toStdString(), 3, kFace, canvas);
    EXPECT_EQ(result.outcome, PictureOutcome::NoPicture);
    EXPECT_EQ(CountNot(canvas, kFace), 0);

    // A line table pointing past the record.
    Bytes record = SolidArt(2, 2, kRed);
    record[10] = 0xFF;  // row 1 starts far beyond
    files.records = {{3, record}};
    const Canvas far = draw(3);
    EXPECT_EQ(result.outcome, PictureOutcome::Truncated);
    EXPECT_EQ(CountNot(far, kFace), 2);
}

TEST_F(ArtPicture, MissingFilesClearTheBoxWithoutAMessage) {
    Canvas canvas;
    for (const std::string& directory : {std::string(), dir.path().toStdString()}) {
        result = RenderItemPicture(directory, 1, kFace, canvas);
        EXPECT_EQ(result.outcome, PictureOutcome::NoPicture);
        EXPECT_TRUE(result.message.empty());
        EXPECT_EQ(CountNot(canvas, kFace), 0);
    }
}

TEST_F(ArtPicture, DirectoryTextIsCutAt80CharactersBeforeTheNames) {
    // A directory whose path is exactly 80 characters, given with more after it.
    std::string path = dir.path().toStdString() + "/";
    while (path.size() < 80) path += 'd';
    ASSERT_EQ(path.size(), 80u);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path)));
    files.records = {{2, SolidArt(3, 3, kRed)}};
    files.write(QDir(QString::fromStdString(path)));
    Canvas canvas;
    result = RenderItemPicture(path + "/ignored-tail", 2, kFace, canvas);
    EXPECT_EQ(result.outcome, PictureOutcome::Drawn);
    EXPECT_EQ(CountNot(canvas, kFace), 9);
}

TEST_F(ArtPicture, FilesNamedInAnotherCaseAreFound) {
    // A client copied from Windows onto a case-sensitive file system.
    files.records = {{2, SolidArt(3, 3, kRed)}};
    files.build();
    const QDir d(dir.path());
    testing::WriteFile(testing::In(d, "ArtIdx.MUL"), files.index);
    testing::WriteFile(testing::In(d, "ART.MUL"), files.data);
    const std::string directory = dir.path().toStdString();
    Canvas canvas;
    result = RenderItemPicture(directory, 2, kFace, canvas);
    EXPECT_EQ(result.outcome, PictureOutcome::Drawn);
    EXPECT_EQ(CountNot(canvas, kFace), 9);

    EXPECT_EQ(FindClientFile(directory, "art.mul"), directory + "/ART.MUL");
    EXPECT_EQ(ClientFilePath(directory, "art.mul"), directory + "/ART.MUL");
    // A file that is not there: nothing found, and the path to name in a message is the exact one.
    EXPECT_EQ(FindClientFile(directory, "tiledata.mul"), "");
    EXPECT_EQ(ClientFilePath(directory, "tiledata.mul"), directory + "/tiledata.mul");
}

}  // namespace
}  // namespace qmk
