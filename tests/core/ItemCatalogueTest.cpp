/*
 * Checks the item catalogue reader on small texts. Each case parses a string and compares an
 * indented outline of the resulting tree, where a node with a record also shows its name and item
 * number in brackets. ReadItems runs ParseText with a recording progress bar and then
 * CatalogueOutline, so a single read lets a test check the tree, the progress counts and the node
 * totals together. The last tests read fixture files from the test data directory instead of
 * strings.
 */
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "catalogues/ItemCatalogue.h"

namespace qmk::testing {
namespace {

// An item line: the prefix, the name padded to 50 columns, then the item number.
std::string ItemLine(const std::string& name, const std::string& id, const std::string& prefix = "I=") {
    // name.size() must not exceed 50; e.g. "Gold Coin" (9 characters) gets 41 blanks, so with "I="
    // the number follows 52 characters.
    return prefix + name + std::string(50 - name.size(), ' ') + id;
}

// Holds the parsed catalogue together with what it reported to the progress bar and its outline.
struct Read {
    ItemCatalogue catalogue;
    RecordingProgress progress;
    std::string outline;
};

Read ReadItems(const std::string& text) {
    Read read;
    // kItemsCaption is the caption handed to the progress bar.
    ParseText(text, kItemsCaption, ParseItemCatalogue, read.progress, read.catalogue);
    read.outline = CatalogueOutline(read.catalogue,
                                    [](const ItemNodeData& r) { return r.Name.str() + "|" + r.ItemId.str(); });
    return read;
}

struct GrammarCase {
    const char* what;
    std::string text;
    std::string outline;
};

TEST(ItemCatalogue, GrammarCases) {
    // Each case is parsed into a fresh Read, so no node or state carries over from one case to the
    // next.
    const GrammarCase cases[] = {
        {"four levels; an item whose number follows its name after one blank keeps it in the name",
         "// items\r\nG=Weapons\r\nC=Swords\r\nS=Blades\r\n" + ItemLine("Gold Coin", "0EED") + "\r\nI=Dagger 0F51\r\n",
         "Weapons\n  Swords [|]\n    Blades [|]\n      Gold Coin [Gold Coin|0EED]\n      Dagger 0F51 [Dagger 0F51|]\n"},
        {"the prefix is two characters whatever the second; blanks between prefix and body go",
         "G=Armour\nC=Plate\nS Weapons\nSword\nSx   Maces   \n",
         "Armour\n  Plate [|]\n    Weapons [|]\n    ord [|]\n    Maces [|]\n"},
        {"kind letters are upper case only, groups and categories need the equals sign, comments and "
         "unknown lines add nothing",
         "G=A\ng=lower\nC=B\nc=lower\nCx=no\nGx=no\nS=C\ni=" + std::string(50, 'x') + "0001\n/I=comment\n"
         "X=other\n\n" + ItemLine("Kept", "0001") + "\n",
         "A\n  B [|]\n    C [|]\n      Kept [Kept|0001]\n"},
        {"lines without a parent are added at the root level, not lost",
         ItemLine("Orphan item", "0001", "I ") + "\nS=Orphan sub\nC=Orphan category\nG=G\nC=C\n",
         "Orphan item [Orphan item|0001]\nOrphan sub [|]\nOrphan category [|]\nG\n  C [|]\n"},
        {"a later group does not reset the category: its sub-categories go to the last category read",
         "G=One\nC=First\nG=Two\nS=Where\n", "One\n  First [|]\n    Where [|]\nTwo\n"},
        {"the number is the four columns after the name, trimmed, not checked, column 55 on ignored",
         "G=G\nC=C\nS=S\n" + ItemLine("Short number", " 1") + "\n" + ItemLine("Not hex", "ZZ9Q") + "\n" +
             ItemLine("Long tail", "0EEDFFFF") + "\n",
         "G\n  C [|]\n    S [|]\n      Short number [Short number|1]\n      Not hex [Not hex|ZZ9Q]\n"
         "      Long tail [Long tail|0EED]\n"},
        {"a line is cut at 80 characters: a number past column 80 is lost",
         "G=G\nC=C\nS=S\nI=" + std::string(30, ' ') + ItemLine("Far", "0EED", ""), "G\n  C [|]\n    S [|]\n      Far [Far|]\n"},
        {"only blanks are trimmed: a tab stays in the text",
         "G=\tTabbed\nC=C\t\n", "\tTabbed\n  C\t [|]\n"},
        {"a NUL ends a line's text; byte 26 ends the file",
         std::string("G=Before") + '\0' + "after\nC=C\n\x1aG=Never\n", "Before\n  C [|]\n"},
        {"prefix-only and one-letter lines give nodes with empty text", "G=\nC=\nS\nI\n",
         "\n   [|]\n     [|]\n       [|]\n"},
    };
    for (const GrammarCase& c : cases) {
        // The case's description is printed with a failure to show which grammar rule broke.
        EXPECT_EQ(ReadItems(c.text).outline, c.outline) << c.what;
    }
}

TEST(ItemCatalogue, LoadingBarCountsEveryLineAndStepsPerItem) {
    const std::string text = "// comment\nG=G\n\nC=C\nS=S\n" + ItemLine("One", "0001") + "\n" + ItemLine("Two", "0002");
    Read read = ReadItems(text);
    // Seven lines: the comment, G, the blank line, C, S and both items, the last with no line end.
    EXPECT_EQ(read.progress.maximum, 7) << "comments, blank lines and a last line without an end count";
    EXPECT_EQ(read.progress.steps, 2) << "only item lines advance the bar";
    // Five nodes, G, C, S and the two items; four records, since the group alone has none.
    EXPECT_EQ(read.catalogue.nodeCount(), 5u);
    EXPECT_EQ(read.catalogue.records.size(), 4u) << "every node but the group has a record";
}

TEST(ItemCatalogue, FileReadShowsTheWindowOnlyWhenTheFileOpens) {
    ItemCatalogue catalogue;
    RecordingProgress progress;
    // A file that cannot be opened returns CannotOpen before the progress window begins, and the
    // catalogue stays empty.
    const CatalogueReadResult missing =
        ReadItemCatalogueFile(QMK_TEST_DATA_DIR "/catalogues/no-such-items.txt", progress, catalogue);
    EXPECT_EQ(missing.status, CatalogueReadResult::Status::CannotOpen);
    EXPECT_EQ(progress.begins, 0);
    EXPECT_TRUE(catalogue.tree.empty());

    const CatalogueReadResult read = ReadItemCatalogueFile(QMK_TEST_DATA_DIR "/catalogues/items.txt", progress, catalogue);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(progress.captions, std::vector<std::string>{"Loading ITEMS.TXT"});
    EXPECT_GT(progress.steps, 0);
    // Only item lines step the bar, so the fixture's three non-item records must be taken away
    // before comparing.
    EXPECT_EQ(static_cast<std::size_t>(progress.steps), catalogue.records.size() - 3)
        << "the fixture has one category and two sub-categories";
}

TEST(ItemCatalogue, EmptyFileShowsAnEmptyBarAndAddsNothing) {
    // Empty text sets a maximum of zero, not one.
    Read read = ReadItems("");
    EXPECT_EQ(read.progress.maximum, 0);
    EXPECT_EQ(read.progress.steps, 0);
    EXPECT_TRUE(read.catalogue.tree.empty());
}

}  // namespace
}  // namespace qmk::testing
