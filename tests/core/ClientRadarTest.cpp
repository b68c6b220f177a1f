// The radar map from small maps written by the test: the window, the clamps, the colours, the marker,
// statics, and damaged or missing files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ClientFileBuilders.h"
#include "clientfiles/ClientDirectory.h"
#include "clientfiles/RadarMap.h"
#include "clientfiles/ScaleColor.h"

namespace qmk {
namespace {

using testing::Bytes;
using testing::TestCell;

// 48 block columns (384 tiles wide) of map0's 512 block rows: the width must come from the length.
constexpr int kColumns = 48;
constexpr int kRows = 512;

// Every tile gets its own land id; ids above 0x3FFF carry the flag bits the mask must drop, and the
// first byte alone would name another colour.
std::uint16_t LandId(int x, int y) { return static_cast<std::uint16_t>((x * 131 + y * 17) % 0x3FFF); }
TestCell Land(int x, int y) {
    const std::uint16_t id = LandId(x, y);
    return {static_cast<std::uint16_t>((x + y) % 3 == 0 ? id | 0xC000 : id), 10};
}
// Colour entry t is the colour value t (distinct for every land id); statics get entries of their own.
Bytes Colours(std::size_t entries) {
    Bytes b;
    for (std::size_t t = 0; t < entries; ++t) testing::PutU16(b, static_cast<std::uint32_t>(t < 0x4000 ? t : 0x7FFF - (t - 0x4000)));
    return b;
}
Rgb24 LandColour(int x, int y) { return ScaleColor(LandId(x, y)); }
Rgb24 StaticColour(std::uint16_t id) { return ScaleColor(static_cast<std::uint16_t>(0x7FFF - id)); }

bool IsMarker(int px, int py) {
    const int dx = px - 160, dy = py - 100;
    return (dx == dy || dx == -dy) && dx >= -4 && dx <= 4;
}

class RadarMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { map = new Bytes(testing::MapBytes(kColumns, kRows, Land)); }
    static void TearDownTestSuite() {
        delete map;
        map = nullptr;
    }
    void SetUp() override {
        d = QDir(dir.path());
        testing::WriteFile(testing::In(d, "map0.mul"), *map);
        testing::WriteFile(testing::In(d, "radarcol.mul"), Colours(0x8000));
    }
    RadarResult draw(std::string_view x, std::string_view y) {
        return RenderRadarMap(dir.path().toStdString(), 0, x, y, canvas);
    }
    // Every pixel shows its world tile's land colour, the marker aside.
    void ExpectWindowAt(int originX, int originY) {
        int wrong = 0;
        for (int py = 0; py < kRadarHeight; ++py)
            for (int px = 0; px < kRadarWidth; ++px) {
                const Rgb24 want = IsMarker(px, py) ? kWhite : LandColour(originX + px, originY + py);
                wrong += canvas.at(px, py) != want;
            }
        EXPECT_EQ(wrong, 0) << "window at " << originX << ", " << originY;
    }

    static Bytes* map;
    QTemporaryDir dir;
    QDir d;
    Canvas canvas{kRadarWidth, kRadarHeight, 0x123456};
};
Bytes* RadarMapTest::map = nullptr;

TEST_F(RadarMapTest, WindowStartsAtTheBlockBeforeTheLocationAndClampsFollowTheRealWidth) {
    const struct {
        const char* x;
        const char* y;
        int originX, originY;
    } cases[] = {
        {"200", "150", 40, 48},   // block column 5, block row 6: the marker shows (200, 148)
        {"50", "150", 0, 48},     // clamped to 160: the left edge
        {" 203 ", "", 40, 0},     // X trimmed; an empty Y is 0, clamped to 100
        {"200", "junk", 40, 0},
        {"5000", "150", 56, 48},  // clamped to 384 - 161 = 223, not to map0's 5983
        {"200", "9999", 40, 3888},  // clamped to 4096 - 101 = 3995
    };
    for (const auto& c : cases) {
        const RadarResult result = draw(c.x, c.y);
        ASSERT_EQ(result.outcome, RadarResult::Outcome::Drawn) << c.x << "," << c.y << ": " << result.message;
        EXPECT_EQ(result.originX, c.originX) << c.x;
        EXPECT_EQ(result.originY, c.originY) << c.y;
        ExpectWindowAt(c.originX, c.originY);
    }
}

TEST_F(RadarMapTest, NoLocationLeavesThePictureAlone) {
    for (const char* x : {"", "0", "-5", "abc"}) {
        EXPECT_EQ(draw(x, "100").outcome, RadarResult::Outcome::NotDrawn) << x;
        EXPECT_EQ(canvas.at(0, 0), 0x123456u) << x;
    }
}

TEST_F(RadarMapTest, StaticAtOrAboveTheLandShowsAndOneBelowDoesNot) {
    // Block (5, 6) holds, over land at z 10: at (0,0) a static at 20 over one at 12; at (1,0) one at 10;
    // at (2,0) one at 5.
    const int block = 5 * kRows + 6;
    Bytes index;
    for (int b = 0; b < kColumns * kRows; ++b) {
        testing::PutU32(index, b == block ? 0 : 0xFFFFFFFF);
        testing::PutU32(index, b == block ? 4 * 7 : 0);
        testing::PutU32(index, 0);
    }
    Bytes statics;
    auto add = [&](std::uint16_t id, int x, int y, int z) {
        testing::PutU16(statics, id);
        statics.push_back(static_cast<std::uint8_t>(x));
        statics.push_back(static_cast<std::uint8_t>(y));
        statics.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(z)));
        testing::PutU16(statics, 0);
    };
    add(0x0100, 0, 0, 20);
    add(0x0200, 0, 0, 12);
    add(0x0300, 1, 0, 10);
    add(0x0400, 2, 0, 5);
    testing::WriteFile(testing::In(d, "staidx0.mul"), index);
    testing::WriteFile(testing::In(d, "statics0.mul"), statics);

    ASSERT_EQ(draw("200", "150").outcome, RadarResult::Outcome::Drawn);
    EXPECT_EQ(canvas.at(0, 0), StaticColour(0x0100));
    EXPECT_EQ(canvas.at(1, 0), StaticColour(0x0300));
    EXPECT_EQ(canvas.at(2, 0), LandColour(42, 48));
    EXPECT_EQ(canvas.at(3, 0), LandColour(43, 48));

    // The altitude a goto there lands on: the highest static standing on the land, else the land.
    std::string error;
    RadarSources sources = OpenRadarSources(dir.path().toStdString(), 0, &error);
    ASSERT_TRUE(sources.map) << error;
    EXPECT_EQ(SurfaceZ(*sources.map, sources.statics.get(), 40, 48), 20);
    EXPECT_EQ(SurfaceZ(*sources.map, sources.statics.get(), 41, 48), 10);
    EXPECT_EQ(SurfaceZ(*sources.map, sources.statics.get(), 42, 48), 10);
    EXPECT_EQ(SurfaceZ(*sources.map, sources.statics.get(), 384, 48), std::nullopt);

    // An index entry pointing past staticsN.mul costs that block's statics only.
    index[static_cast<std::size_t>(block) * 12 + 3] = 0x7F;
    testing::WriteFile(testing::In(d, "staidx0.mul"), index);
    ASSERT_EQ(draw("200", "150").outcome, RadarResult::Outcome::Drawn);
    ExpectWindowAt(40, 48);
}

TEST_F(RadarMapTest, ShortColourTableStopsWithTheReadErrorAndKeepsEarlierCells) {
    // Land left of world X 100 uses entry 5, the rest entry 3000, past the end of a 2000-entry table.
    // Columns of blocks are drawn left to right, each block column top to bottom, each block column
    // by column: the failure comes at world (100, 48), the fifth cell column of block column 7.
    testing::WriteFile(testing::In(d, "map0.mul"),
                       testing::MapBytes(kColumns, kRows, [](int x, int) { return TestCell{x < 100 ? std::uint16_t{5} : std::uint16_t{3000}, 0}; }));
    testing::WriteFile(testing::In(d, "radarcol.mul"), Colours(2000));
    const RadarResult result = draw("200", "150");
    EXPECT_EQ(result.outcome, RadarResult::Outcome::Failed);
    EXPECT_EQ(result.message, "Stream read error");
    int drawn = 0, untouched = 0;
    for (int py = 0; py < kRadarHeight; ++py)
        for (int px = 0; px < kRadarWidth; ++px) {
            const Rgb24 at = canvas.at(px, py);
            if (at == 0x123456u) ++untouched;
            else if (at == ScaleColor(5) && (px < 56 || (px < 60 && py < 8))) ++drawn;
        }
    EXPECT_EQ(drawn, 56 * 200 + 4 * 8);
    EXPECT_EQ(drawn + untouched, kRadarWidth * kRadarHeight);  // no marker, nothing else
}

TEST_F(RadarMapTest, MissingOrDamagedFilesGiveAMessageAndDrawNothing) {
    const std::string base = dir.path().toStdString();
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string message;
    };
    const Case cases[] = {
        {"no map", [&] { QFile::remove(testing::In(d, "map0.mul")); }, "Cannot open file " + base + "/map0.mul"},
        {"no colours", [&] { QFile::remove(testing::In(d, "radarcol.mul")); }, "Cannot open file " + base + "/radarcol.mul"},
        {"map cut mid-column",
         [&] { testing::WriteFile(testing::In(d, "map0.mul"), Bytes(map->begin(), map->begin() + 196 * 700)); },
         base + "/map0.mul: 137200 bytes fit no map size of Felucca."},
        {"map narrower than the window",
         [&] { testing::WriteFile(testing::In(d, "map0.mul"), Bytes(map->begin(), map->begin() + 196 * 512 * 39)); },
         base + "/map0.mul: 3913728 bytes fit no map size of Felucca."},
    };
    for (const Case& c : cases) {
        SetUp();
        c.damage();
        canvas = Canvas(kRadarWidth, kRadarHeight, 0x123456);
        const RadarResult result = draw("200", "150");
        EXPECT_EQ(result.outcome, RadarResult::Outcome::Failed) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_FALSE(result.started) << c.what;
        EXPECT_EQ(canvas, Canvas(kRadarWidth, kRadarHeight, 0x123456)) << c.what;
    }
}

TEST(RadarFacets, EachFacetReadsItsOwnFileAndClampsToItsOwnSize) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    testing::WriteFile(testing::In(d, "radarcol.mul"), Colours(0x4000));
    const struct {
        int facet;
        const char* file;
        std::uint64_t length;
        int originX, originY;  // for a location past the facet's far corner
    } cases[] = {
        {2, "map2.mul", 288ull * 200 * 196, (2304 - 161 - 160) / 8 * 8, (1600 - 101 - 100) / 8 * 8},
        {3, "map3.mul", 320ull * 256 * 196, (2560 - 161 - 160) / 8 * 8, (2048 - 101 - 100) / 8 * 8},
        {4, "map4.mul", 181ull * 181 * 196, (1448 - 161 - 160) / 8 * 8, (1448 - 101 - 100) / 8 * 8},
        {5, "map5.mul", 160ull * 512 * 196, (1280 - 161 - 160) / 8 * 8, (4096 - 101 - 100) / 8 * 8},
    };
    for (const auto& c : cases) {
        Canvas canvas(kRadarWidth, kRadarHeight, 0);
        EXPECT_EQ(RenderRadarMap(dir.path().toStdString(), c.facet, "100", "100", canvas).message,
                  "Cannot open file " + dir.path().toStdString() + "/" + c.file)
            << "facet " << c.facet << " before its file is there";
        {
            QFile map(testing::In(d, c.file));
            ASSERT_TRUE(map.open(QIODevice::WriteOnly));
            ASSERT_TRUE(map.resize(static_cast<qint64>(c.length)));  // zeros: land tile 0 everywhere
        }
        const RadarResult result = RenderRadarMap(dir.path().toStdString(), c.facet, "9000", "9000", canvas);
        ASSERT_EQ(result.outcome, RadarResult::Outcome::Drawn) << c.facet << ": " << result.message;
        EXPECT_EQ(result.originX, c.originX) << c.facet;
        EXPECT_EQ(result.originY, c.originY) << c.facet;
    }
}

TEST(MapGeometry, KnownFacetSizesAndWidthsFromLength) {
    const struct {
        int map;
        std::uint64_t length;
        int width, height;  // 0: refused
    } cases[] = {
        {0, 77070336, 6144, 4096},  {0, 89915392, 7168, 4096},  {0, 89915392 + 196, 7168, 4096},
        {1, 89915392, 7168, 4096},  {2, 288ull * 200 * 196, 2304, 1600}, {3, 320ull * 256 * 196, 2560, 2048},
        {4, 181ull * 181 * 196, 1448, 1448}, {5, 160ull * 512 * 196, 1280, 4096},
        {0, 48ull * 512 * 196, 384, 4096},   // a custom map: whole block columns
        {0, 48ull * 512 * 196 + 5, 0, 0},    // not whole blocks
        {0, 39ull * 512 * 196, 0, 0},        // narrower than the radar window
        {2, 1000, 0, 0},  {6, 89915392, 0, 0},
    };
    for (const auto& c : cases) {
        const auto geometry = MapGeometryFor(c.map, c.length);
        if (c.width == 0) {
            EXPECT_FALSE(geometry) << c.map << " " << c.length;
            continue;
        }
        ASSERT_TRUE(geometry) << c.map << " " << c.length;
        EXPECT_EQ(geometry->width, c.width) << c.map << " " << c.length;
        EXPECT_EQ(geometry->height, c.height) << c.map << " " << c.length;
    }
}

}  // namespace
}  // namespace qmk
