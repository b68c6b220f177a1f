// The items catalogue built from a small tiledata of each layout, read back by the item catalogue's
// reader, and the file replaced with a backup.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "ClientFileBuilders.h"
#include "catalogues/ItemCatalogue.h"
#include "clientfiles/ItemCatalogueBuilder.h"
#include "files/ReplaceWithBackup.h"
#include "text/LineReader.h"
#include "ui/Progress.h"

namespace qmk {
namespace {

using testing::TestItem;
using testing::TileData;
using testing::kOlder;
using testing::kCurrent;

// The catalogue read back by the tool's own item reader: each item with the group, category and
// sub-category it hangs under.
struct ReadItem {
    // The texts of the group, category and sub-category nodes above the item, plus the item's own
    // name and number.
    std::string group, category, sub, name, id;
};
// Reads the built text twice: once line by line to check that no line passes 80 bytes, then
// through ReadItemCatalogue into a tree. Each level-3 node is an item whose three parents give its
// place, and subSizes counts items per group/category/sub path.
std::vector<ReadItem> ReadBack(const std::string& text, std::map<std::string, int>* subSizes) {
    LineReader lines(text);
    while (true) {  // no line of the built file may be cut by the reader's 80-byte limit
        std::string_view line;
        if (!lines.nextWhole(line)) break;
        EXPECT_LE(line.size(), 80u) << line;
    }
    LineReader reader(text);
    NoProgress progress;
    ItemCatalogue catalogue;
    ReadItemCatalogue(reader, progress, catalogue);
    const Tree& tree = catalogue.tree;
    std::vector<ReadItem> items;
    tree.walk([&](NodeId id) {
        // Level 0 is the group, so level 3 is an item; shallower nodes are passed over.
        if (tree.level(id) != 3) {
            EXPECT_LT(tree.level(id), 3) << "no line lands outside the four levels: " << tree.text(id);
            return true;
        }
        const NodeId sub = tree.parent(id);
        const NodeId category = tree.parent(sub);
        const NodeId group = tree.parent(category);
        // tree.record gives the node's index into records.
        const ItemNodeData& record = catalogue.records[static_cast<std::size_t>(tree.record(id))];
        items.push_back({tree.text(group), tree.text(category), tree.text(sub), record.Name.str(), record.ItemId.str()});
        ++(*subSizes)[tree.text(group) + "/" + tree.text(category) + "/" + tree.text(sub)];
        return true;
    });
    return items;
}

TEST(ItemCatalogueFromTileData, EveryNamedItemIsReadBackInItsPlaceFromEitherLayout) {
    // Names with % markup must come back in singular form, the 20-byte name fills its field with
    // no terminator, and the empty and blank-only names are dropped.
    std::vector<TestItem> items = {
        {0x0F51, 0x2 | 0x400000, 1, "dagger"},
        {0x13BB, 0x400000 | 0x8000000, 6, "chainmail coif"},
        {0x1517, 0x400000, 5, "shirt"},
        {0x0E75, 0x200000, 0, "backpack"},
        {0x0A15, 0x800000, 0, "lantern"},
        {0x0675, 0x20000000, 0, "metal door"},
        {0x0CE3, 0x20000, 0, "fern"},
        {0x103B, 0, 0, "loa%ves/f% of bread"},
        {0x0F3F, 0x800, 0, "arrow%s%"},
        {0x0EED, 0x800, 0, "gold coin"},
        {0x1F2D, 0, 0, "twentycharactername!"},  // all 20 bytes used, no terminating NUL
        {0x0001, 0, 0, ""},                      // nameless: left out
        {0x0002, 0, 0, "  "},
    };
    // 250 walls from 0100 to 01F9 force the Walls sub-category to split: 0100-01C7 takes 200 items
    // (0x1C7 - 0x100 + 1 = 200) and 01C8-01F9 the other 50, within the limit of 200 checked below.
    for (std::uint32_t i = 0; i < 250; ++i) items.push_back({0x0100 + i, 0x10, 0, "stone wall"});

    // The same items are encoded in both tiledata layouts and must give the same catalogue.
    for (const testing::TileLayout& layout : {kOlder, kCurrent}) {
        const auto bytes = TileData(layout, items);
        const BuiltItemCatalogue built = BuildItemCatalogue(ReadTileDataItems(bytes));
        ASSERT_TRUE(built.error.empty()) << built.error;
        std::map<std::string, int> subSizes;
        const std::vector<ReadItem> read = ReadBack(built.text, &subSizes);
        EXPECT_EQ(read.size(), built.items);
        // Two fewer than given, because the nameless and blank-only entries are left out.
        EXPECT_EQ(read.size(), items.size() - 2);

        std::map<std::string, ReadItem> byId;
        for (const ReadItem& item : read) byId[item.id] = item;
        // Items with none of the listed flags go under Other Items by the 4096-wide range of their
        // number, e.g. 0x103B into 1000-1FFF.
        const struct {
            const char* id;
            const char* place;  // group/category/sub
            const char* name;
        } expected[] = {
            {"0F51", "Equipment/Weapons/One-handed", "dagger"},
            {"13BB", "Equipment/Armour/Helmets", "chainmail coif"},
            {"1517", "Equipment/Clothing/Shirts", "shirt"},
            {"0E75", "Household/Containers/All", "backpack"},
            {"0A15", "Household/Light Sources/All", "lantern"},
            {"0675", "Household/Doors/All", "metal door"},
            {"0CE3", "Building/Foliage/All", "fern"},
            {"103B", "Other Items/1000-1FFF/All", "loaf of bread"},
            {"0F3F", "Other Items/0000-0FFF/All", "arrow"},
            {"1F2D", "Other Items/1000-1FFF/All", "twentycharactername!"},
            {"0100", "Building/Walls/0100-01C7", "stone wall"},
            {"01F9", "Building/Walls/01C8-01F9", "stone wall"},
        };
        for (const auto& e : expected) {
            ASSERT_TRUE(byId.contains(e.id)) << e.id;
            const ReadItem& item = byId[e.id];
            EXPECT_EQ(item.group + "/" + item.category + "/" + item.sub, e.place) << e.id;
            EXPECT_EQ(item.name, e.name) << e.id;
        }
        // No sub-category may hold more than 200 items.
        for (const auto& [sub, size] : subSizes) EXPECT_LE(size, 200) << sub;
    }
}

TEST(ItemCatalogueFromTileData, LengthsOfNeitherLayoutAreRefused) {
    // Each length here fits neither layout; every one must be refused with an error naming that
    // and no items.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1000}, std::size_t{428032 + 1188 + 5},
                                     std::size_t{3188736 + 1316 / 2}, std::size_t{3188736 - 1316 * 10 + 1}}) {
        const std::vector<std::uint8_t> bytes(length, 0);
        const BuiltItemCatalogue built = BuildItemCatalogue(ReadTileDataItems(bytes));
        EXPECT_NE(built.error.find("fit neither known layout"), std::string::npos) << length;
        EXPECT_EQ(built.items, 0u);
    }
}

// Text outside the markup is kept; "%a/b%" gives what follows the slash and "%s%" gives nothing. A
// "%" with no closing "%" stays, outer blanks are trimmed, and a tab becomes a blank.
TEST(ItemCatalogueFromTileData, SingularOfThePluralMarkup) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"loa%ves/f% of bread", "loaf of bread"}, {"arrow%s%", "arrow"},   {"torch%es%", "torch"},
        {"kni%ves/fe%", "knife"},                 {"50% off", "50% off"},  {"%%", ""},
        {"  bolt%s%  ", "bolt"},                  {"tab\there", "tab here"},
    };
    for (const auto& c : cases) EXPECT_EQ(CatalogueItemName(c.stored), c.shown) << c.stored;
}

// The first write has nothing to back up; each later write moves the current file to the next free
// name, .bak and then .bak2, so no earlier version is overwritten.
TEST(ReplaceKeepingBackup, KeepsEveryOlderFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("items.txt")).toStdString();
    auto contents = [](const std::string& p) {
        QFile f(QString::fromStdString(p));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
    };
    ReplaceResult first = ReplaceKeepingBackup(path, "one");
    EXPECT_TRUE(first.ok);
    EXPECT_TRUE(first.backupPath.empty());
    ReplaceResult second = ReplaceKeepingBackup(path, "two");
    EXPECT_EQ(second.backupPath, path + ".bak");
    ReplaceResult third = ReplaceKeepingBackup(path, "three");
    EXPECT_EQ(third.backupPath, path + ".bak2");
    EXPECT_EQ(contents(path), "three");
    EXPECT_EQ(contents(path + ".bak"), "one");
    EXPECT_EQ(contents(path + ".bak2"), "two");

    // A missing parent directory is not created: the write fails with a message.
    const ReplaceResult nowhere = ReplaceKeepingBackup(dir.filePath(QStringLiteral("no/such/dir/items.txt")).toStdString(), "x");
    EXPECT_FALSE(nowhere.ok);
    EXPECT_FALSE(nowhere.error.empty());
}

}  // namespace
}  // namespace qmk
