// .uop containers written by the test: the name hash, tables and holes, the same pixels as from the
// .mul files, and damaged containers.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ClientFileBuilders.h"
#include "clientfiles/ItemPicture.h"
#include "clientfiles/RadarMap.h"
#include "clientfiles/UopContainer.h"
#include "clientfiles/UopHash.h"

namespace qmk {
namespace {

using testing::Bytes;
using testing::UopFile;
using testing::UopName;

TEST(UopHash, MatchesTheClientsNames) {
    // Each name must hash to its fixed 64-bit value, or no entry written under these names could
    // be found.
    EXPECT_EQ(UopNameHash("build/multicollection/housing.bin"), 0x126D1E99DDEDEE0Aull);
    EXPECT_EQ(UopNameHash("build/gumpartlegacymul/0009834.tga"), 0x906142EFE9FDB38Aull);
}

// Serves the container from memory through MemoryBytes; error is optional and only filled on
// refusal.
std::unique_ptr<UopContainer> Open(const Bytes& bytes, std::string* error = nullptr) {
    return UopContainer::open(std::make_unique<MemoryBytes>(bytes), error);
}

// Only the name's hash is stored in the entry, so a lookup by name must go through the same
// UopNameHash.
UopFile::Entry Named(const std::string& name, Bytes payload) {
    UopFile::Entry e;
    e.hash = UopNameHash(name);
    e.payload = std::move(payload);
    return e;
}

TEST(UopContainer, FindsEntriesAcrossChainedTablesPastHoles) {
    UopFile file;
    // Three slots per table with eight entries and two holes gives ten slots, chained over four
    // tables (3, 3, 3, 1).
    file.perTable = 3;
    for (unsigned i = 0; i < 8; ++i) {
        // Holes go in before e/1 and e/4, so real entries sit after empty slots and across table
        // boundaries.
        if (i == 1 || i == 4) {
            UopFile::Entry hole;
            hole.hole = true;
            file.entries.push_back(hole);
        }
        file.entries.push_back(Named(UopName("e/%u", i), Bytes(i + 1, static_cast<std::uint8_t>(i))));
    }
    auto container = Open(file.build());
    ASSERT_TRUE(container);
    // Holes are not counted: only the eight named entries are.
    EXPECT_EQ(container->entryCount(), 8u);
    for (unsigned i = 0; i < 8; ++i) {
        const UopEntry* entry = container->find(UopName("e/%u", i));
        ASSERT_NE(entry, nullptr) << i;
        // e/i holds i + 1 bytes of value i, so a wrong table or offset would show as a wrong
        // length or byte.
        EXPECT_EQ(container->payload(*entry, 100), Bytes(i + 1, static_cast<std::uint8_t>(i))) << i;
    }
    // e/8 was never written, so the lookup must fail rather than land on a hole.
    EXPECT_EQ(container->find("e/8"), nullptr);
}

TEST(UopContainer, DamagedContainersAreRefusedOrLoseOnlyTheBadEntries) {
    UopFile good;
    good.entries = {Named("a", Bytes(10, 1)), Named("b", Bytes(10, 2))};
    const Bytes bytes = good.build();
    // Copies the good container and overwrites width bytes at offset at, least significant byte
    // first.
    auto patched = [&](std::size_t at, std::uint64_t value, int width) {
        Bytes b = bytes;
        for (int i = 0; i < width; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    // The offsets the cases patch: the first table at 40, a 12-byte table head (count, then
    // next-table offset at +4), and 34-byte slots whose data offset is at +0, size at +12 and hash
    // at +20.
    const std::size_t table = 40, firstSlot = table + 12, secondSlot = firstSlot + 34;
    const struct {
        const char* what;
        Bytes bytes;
        bool opens;
        bool hasA, hasB;
    } cases[] = {
        {"wrong magic", patched(0, 0x12345678, 4), false, false, false},
        {"cut inside the header", Bytes(bytes.begin(), bytes.begin() + 20), false, false, false},
        {"first table past the end", patched(12, 1u << 30, 8), false, false, false},
        {"table count past the end", patched(table, 0x7FFFFFFF, 4), false, false, false},
        {"chain looping back to itself", patched(table + 4, table, 8), false, false, false},
        {"entry past the end", patched(firstSlot + 12, 1u << 20, 4), true, false, true},
        {"entry offset past the end", patched(secondSlot, 1ull << 40, 8), true, true, false},
        {"hash found twice", patched(secondSlot + 20, UopNameHash("a"), 8), true, false, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto container = Open(c.bytes, &error);
        // Damage to the header or table chain refuses the whole file; damage to a slot only drops
        // that entry, and a duplicate hash drops both entries that share it.
        EXPECT_EQ(container != nullptr, c.opens) << c.what;
        if (!container) {
            // A refusal must always come with a reason.
            EXPECT_FALSE(error.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(container->find("a") != nullptr, c.hasA) << c.what;
        EXPECT_EQ(container->find("b") != nullptr, c.hasB) << c.what;
    }
}

class UopAgainstMul : public ::testing::Test {
protected:
    // Separate directories, so each reader sees only its own format's files.
    QTemporaryDir mulDir, uopDir;
};

TEST_F(UopAgainstMul, ItemPicturesAreTheSamePixels) {
    testing::ArtFiles art;
    std::vector<std::uint16_t> row(30);
    // Thirty distinct 16-bit colours (0 to 28913), so any shifted or dropped pixel changes the
    // picture.
    for (int i = 0; i < 30; ++i) row[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i * 997);
    // Item 3821 has a run starting at x 3, an empty row and a run at x 0; item 100 is a plain 44
    // by 44 block.
    art.records = {{3821, testing::ArtRecord(40, {testing::ArtRow{testing::ArtRun{3, row}}, testing::ArtRow{},
                                                  testing::ArtRow{testing::ArtRun{0, row}}})},
                   {100, testing::SolidArt(44, 44, 0x7C00)}};
    art.write(QDir(mulDir.path()));

    UopFile uop;
    for (const auto& [item, record] : art.records)
        uop.entries.push_back(Named(UopName("build/artlegacymul/%08u.tga", 0x4000u + item), record));
    UopFile::Entry packed = Named(UopName("build/artlegacymul/%08u.tga", 0x4000u + 7), testing::SolidArt(4, 4, 0x7C00));
    // A compressed entry is not decoded: item 7 must come out as NoPicture with the canvas left
    // the background colour.
    packed.compression = 1;  // zlib: not read
    uop.entries.push_back(packed);
    testing::WriteFile(testing::In(QDir(uopDir.path()), "artLegacyMUL.uop"), uop.build());

    // Item 5 is in neither directory, so both paths must report the same outcome for a missing
    // picture too.
    for (int item : {3821, 100, 5}) {
        Canvas fromMul, fromUop;
        const auto a = RenderItemPicture(mulDir.path().toStdString(), item, 0xF0F0F0, fromMul);
        const auto b = RenderItemPicture(uopDir.path().toStdString(), item, 0xF0F0F0, fromUop);
        EXPECT_EQ(a.outcome, b.outcome) << item;
        EXPECT_TRUE(fromMul == fromUop) << item;
    }
    Canvas compressed;
    EXPECT_EQ(RenderItemPicture(uopDir.path().toStdString(), 7, 0xF0F0F0, compressed).outcome, PictureOutcome::NoPicture);
    EXPECT_EQ(compressed, Canvas(135, 202, 0xF0F0F0));
}

TEST_F(UopAgainstMul, RadarMapsAreTheSamePixels) {
    // 40 x 512 blocks: five chunks of 4096 blocks, the window crossing from one chunk into the next.
    const Bytes map = testing::MapBytes(40, 512, [](int x, int y) {
        return testing::TestCell{static_cast<std::uint16_t>((x * 7 + y * 3) % 0x3FFF), 0};
    });
    Bytes colours;
    for (std::uint32_t t = 0; t < 0x4000; ++t) testing::PutU16(colours, t);
    testing::WriteFile(testing::In(QDir(mulDir.path()), "map0.mul"), map);
    UopFile uop;
    // 4096 blocks of 196 bytes each; 40 x 512 = 20480 blocks is exactly five chunks.
    const std::size_t chunkBytes = 4096 * 196;
    for (unsigned k = 0; k * chunkBytes < map.size(); ++k) {
        const auto begin = map.begin() + static_cast<std::ptrdiff_t>(k * chunkBytes);
        // The min keeps a last partial chunk within the map's bytes.
        const auto end = map.begin() + static_cast<std::ptrdiff_t>(std::min(map.size(), (k + 1) * chunkBytes));
        uop.entries.push_back(Named(UopName("build/map0legacymul/%08u.dat", k), Bytes(begin, end)));
    }
    // Reversing proves chunks are found by the number in their name, not by their position in the
    // tables.
    std::reverse(uop.entries.begin(), uop.entries.end());  // table order is not chunk order
    testing::WriteFile(testing::In(QDir(uopDir.path()), "map0LegacyMUL.uop"), uop.build());
    // Colour t is simply t, and cells stay below 0x3FFF, so every tile maps to a distinct colour
    // inside the table.
    for (const QTemporaryDir* dir : {&mulDir, &uopDir})
        testing::WriteFile(testing::In(QDir(dir->path()), "radarcol.mul"), colours);

    for (const char* y : {"150", "1000", "4000"}) {
        Canvas fromMul(320, 200, 0), fromUop(320, 200, 0);
        const auto a = RenderRadarMap(mulDir.path().toStdString(), 0, "200", y, fromMul);
        const auto b = RenderRadarMap(uopDir.path().toStdString(), 0, "200", y, fromUop);
        ASSERT_EQ(a.outcome, RadarResult::Outcome::Drawn) << a.message;
        ASSERT_EQ(b.outcome, RadarResult::Outcome::Drawn) << b.message;
        EXPECT_TRUE(fromMul == fromUop) << y;
    }

    // Trammel reads Felucca's map when the client has no map1; Ilshenar has none here and says so.
    Canvas trammel(320, 200, 0), felucca(320, 200, 0), ilshenar(320, 200, 0);
    // Same window as the first case, already checked to draw.
    RenderRadarMap(uopDir.path().toStdString(), 0, "200", "150", felucca);
    EXPECT_EQ(RenderRadarMap(uopDir.path().toStdString(), 1, "200", "150", trammel).outcome, RadarResult::Outcome::Drawn);
    EXPECT_TRUE(trammel == felucca);
    const auto missing = RenderRadarMap(uopDir.path().toStdString(), 2, "200", "150", ilshenar);
    // The error still names the .mul file even though the directory holds .uop containers.
    EXPECT_EQ(missing.message, "Cannot open file " + uopDir.path().toStdString() + "/map2.mul");
}

}  // namespace
}  // namespace qmk
