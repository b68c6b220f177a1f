// The item template reader: headers and their numbers, blocks and their closing brace, known and unknown
// lines as a table of small files, and the real distribution file of the fixtures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "templates/ItemdescReader.h"

namespace qmk {
namespace {

// Reads a record field by name through kItemTemplateFields, a table of names and member pointers,
// so the cases can name fields as strings. An unknown name fails the test and yields an empty
// string.
std::string ValueOf(const ItemTemplateRecord& record, const std::string& field) {
    for (const ItemTemplateField& f : kItemTemplateFields)
        if (field == f.name) return record.*f.member;
    ADD_FAILURE() << "no field " << field;
    return {};
}

// One field value to check in records[templateIndex].
struct Expected {
    std::size_t templateIndex;
    std::string field;
    std::string value;
};

// A file's text, the root's node texts in order, field values to check, and the unknown lines
// expected in file order.
struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> nodes;
    std::vector<Expected> values;
    std::vector<std::string> unknown;
};

// Traces: in the first case Name and Desc lose their outer blanks but keep inner ones ("a fancy
// shirt"), and the unset Color reads empty. In the third, the second block has no header and keeps
// the last number, 0x0E75, until CONTAINER clears it. In the brace case, a tab-indented "}"
// becomes an unknown line and only a "}" in the first column closes the block.
const Case kCases[] = {
    {"a plain template",
     "Item 0x1234\n{\n    Name  fancy shirt \n    Graphic 0x1517\n    Desc  a fancy  shirt\n}\n",
     {"fancy shirt"},
     {{0, "ItemNumber", "0x1234"}, {0, "Graphic", "0x1517"}, {0, "Desc", "a fancy  shirt"}, {0, "Color", ""}},
     {}},
    {"a block without a name line has an empty name, whatever the block before it had",
     "Item 1\n{\n Name first\n}\nItem 2\n{\n Graphic 2\n}\n",
     {"first", ""},
     {{1, "ItemNumber", "2"}, {1, "Graphic", "2"}},
     {}},
    {"the number survives into the next block; a Container header blanks it",
     "Item   0x0E75  \n{\n Name a\n}\n{\n Name b\n}\nCONTAINER 0x0E76\n{\n Name c\n}\n",
     {"a", "b", "c"},
     {{0, "ItemNumber", "0x0E75"}, {1, "ItemNumber", "0x0E75"}, {2, "ItemNumber", ""}},
     {}},
    {"headers of other kinds show their own number",
     "Door 0x00E8\n{\n Name door\n}\nWeapon 0x0F43\n{\n Name axe\n}\nitem 0xFFFE\n{\n Name msg\n}\n"
     "SpellScroll 0x1F2D\n{\n Name scroll\n}\nboat 0x3E4E\n{\n Name boat\n}\n",
     {"door", "axe", "msg", "scroll", "boat"},
     {{0, "ItemNumber", "0x00E8"}, {1, "ItemNumber", "0x0F43"}, {2, "ItemNumber", "0xFFFE"},
      {3, "ItemNumber", "0x1F2D"}, {4, "ItemNumber", "0x3E4E"}},
     {}},
    {"comments: \"#\" inside a block is dropped, \"//\" and a second brace are unknown, \"/\" between blocks "
     "is skipped",
     "Item 7\n// Item 8\n{\n # Name hidden\n // Name slashed\n {\n Name shown\n}\n",
     {"shown"},
     {{0, "ItemNumber", "7"}},
     {"// Name slashed", "{"}},
    {"an indented closing brace does not end the block",
     "Item 1\n{\n Name a\n }\n\t}\n Graphic 5\n}\n",
     {"a"},
     {{0, "Graphic", "5"}},
     {"}", "}"}},
    {"a key in lower case with a tab, and one in the first column",
     "Item 1\n{\n\tgraphic\t0x0EED\nMovable 0\n  vendorSellsFor\t\t 5 \n}\n",
     {""},
     {{0, "Graphic", "0x0EED"}, {0, "Movable", "0"}, {0, "VendorSellsFor", "5"}},
     {}},
    {"keys are whole words; a blank line inside a block is an empty unknown line",
     "Item 1\n{\n Colors 5 6\n NameX y\n\n BlocksCastingIfInHand 1\n}\n",
     {""},
     {{0, "Color", ""}, {0, "Name", ""}},
     {"Colors 5 6", "NameX y", "", "BlocksCastingIfInHand 1"}},
    {"a template of unknown lines only; unknown lines of all templates in file order",
     "Item 1\n{\n Lockable 1\n}\nItem 2\n{\n\tMaxHP\t\t40\n StrRequired 10\n}\n",
     {"", ""},
     {{0, "Graphic", ""}, {1, "Weight", ""}},
     {"Lockable 1", "MaxHP  40", "StrRequired 10"}},
    {"the file ending inside a block adds no template",
     "Item 1\n{\n Name a\n}\nItem 2\n{\n Name b\n Lockable 1\n",
     {"a"},
     {},
     {"Lockable 1"}},
};

// Each case reads from memory with NoProgress, so only the tree, records and unknown lines are
// checked.
TEST(ItemdescReader, GrammarEdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ItemTemplates templates;
        LineReader lines(c.file);
        NoProgress progress;
        ReadItemTemplates(lines, progress, templates);
        std::vector<std::string> nodes;
        // Every root child's record index must equal its position, so node i shows records[i].
        for (NodeId id : templates.tree.children(Tree::kRoot)) {
            nodes.push_back(templates.tree.text(id));
            EXPECT_EQ(templates.tree.record(id), static_cast<std::int32_t>(nodes.size() - 1));
        }
        EXPECT_EQ(nodes, c.nodes);
        EXPECT_EQ(templates.unknownLines, c.unknown);
        for (const Expected& e : c.values) {
            // ASSERT_LT returns from the test before an index past the end of records is used.
            ASSERT_LT(e.templateIndex, templates.records.size());
            EXPECT_EQ(ValueOf(templates.records[e.templateIndex], e.field), e.value) << e.field;
        }
    }
}

// RecordingProgress keeps the bar's maximum and step count for the checks below.
TEST(ItemdescReader, RealDistributionFile) {
    auto lines = LineReader::open(QMK_FIXTURES_DIR "/pol/config/itemdesc.cfg");
    ASSERT_TRUE(lines);
    ItemTemplates templates;
    testing::RecordingProgress bar;
    ReadItemTemplates(*lines, bar, templates);
    // All 699 headers of the fixture become records, and the bar's maximum and its steps agree.
    ASSERT_EQ(templates.records.size(), 699u);
    EXPECT_EQ(bar.maximum, 699);  // every header counts, so the bar ends full
    EXPECT_EQ(bar.steps, 699);

    // Returns the first record with the given Name, or nullptr when none has it.
    auto find = [&](const std::string& name) -> const ItemTemplateRecord* {
        for (const ItemTemplateRecord& record : templates.records)
            if (record.Name == name) return &record;
        return nullptr;
    };
    // A Door header gives its own number, as in the fourth grammar case.
    const ItemTemplateRecord* door = find("BlueThickStoneSecretSSW");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->ItemNumber, "0x00E8");
    // An item header in lower case: its number and the values of its block lines are kept.
    const ItemTemplateRecord* message = find("Msg");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->ItemNumber, "0xFFFE");
    EXPECT_EQ(message->Graphic, "0x14F0");
    EXPECT_EQ(message->DestroyScript, ":bulletinboard:scripts/items/bulletinBoardMessage/onDestroy");
    // vendorbag has an empty ItemNumber while its Graphic and Gump come from its own block lines.
    const ItemTemplateRecord* bag = find("vendorbag");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->ItemNumber, "");
    EXPECT_EQ(bag->Graphic, "0x0E79");
    EXPECT_EQ(bag->Gump, "0x0042");
}

}  // namespace
}  // namespace qmk
