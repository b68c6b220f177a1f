/*
 * Tests MergeCharacters, which hangs each character read from pcs text under the account node with
 * the same name in the tree built by ParseAccounts. Accounts and Character build minimal blocks,
 * and a null pointer leaves a line out so missing keys can be tried. Merge runs both parses and
 * keeps the MergeResult counts. Results are checked through the outline of the tree and the
 * attached and skipped counts.
 */
#include <gtest/gtest.h>

#include "AccountsTestFiles.h"
#include "accounts/AccountsReader.h"
#include "accounts/CharacterMerge.h"
#include "text/TextHelpers.h"

namespace qmk {
namespace {

using testing::FixtureFile;
using testing::Outline;
using testing::ReadBytes;

std::string Accounts(std::initializer_list<const char*> names) {
    std::string file;
    // Each block is followed by a blank line, as between blocks in a real file.
    for (const char* name : names) file += std::string("Account\n{\n\tName\t") + name + "\n}\n\n";
    return file;
}

std::string Character(const char* account, const char* name) {
    std::string block = "Character\n{\n";
    if (account) block += std::string("\tAccount\t") + account + "\n";
    // CharIdx is always 0; only Account and Name vary.
    block += "\tCharIdx\t0\n";
    if (name) block += std::string("\tName\t") + name + "\n";
    return block + "}\n\n";
}

struct Merged {
    AccountsFile data;
    MergeResult result;
};

Merged Merge(const std::string& accounts, const std::string& pcs) {
    Merged m;
    NoProgress progress;
    ParseAccounts(accounts, m.data, progress);
    m.result = MergeCharacters(m.data, ParseCharacters(pcs), progress);
    return m;
}

TEST(CharacterMerge, HangsEachCharacterUnderItsAccount) {
    const std::string item = "Item\n{\n\tName\tA Pack\n\tContainer\t0x1\n}\n\n";
    struct Case {
        const char* name;
        std::string accounts;
        std::string pcs;
        std::string outline;
        std::size_t skipped;
    };
    // From the cases: account names match whole and without regard to case, and the first of two
    // names that differ only in case takes the character. A longer key such as AccountX or
    // Nameless is not read as Account or Name. An unknown account, an empty name and a missing
    // Account line each count as skipped, giving 3. A block still open at the end of the file is
    // attached.
    const Case cases[] = {
        {"names compared without regard to case", Accounts({"Bob"}), Character("bOB", "Hero"), "Bob\n  Hero\n", 0},
        {"file order kept per account", Accounts({"a", "b"}),
         Character("b", "b1") + Character("a", "a1") + Character("b", "b2"), "a\n  a1\nb\n  b1\n  b2\n", 0},
        {"item blocks, comments and blank lines between blocks are ignored", Accounts({"a"}),
         "# header\n\n" + Character("a", "one") + item + "// note\n" + Character("a", "two") + item,
         "a\n  one\n  two\n", 0},
        {"a block without a name is attached with an empty text", Accounts({"a"}),
         Character("a", "x") + Character("a", nullptr), "a\n  x\n  \n", 0},
        {"an unknown account, an empty one and a missing line are skipped", Accounts({"a"}),
         Character("ghost", "g") + Character("", "e") + Character(nullptr, "n") + Character("a", "ok"),
         "a\n  ok\n", 3},
        {"the first of two accounts with one name wins", Accounts({"dup", "DUP"}), Character("Dup", "c"),
         "dup\n  c\nDUP\n", 0},
        {"account names with inner blanks match whole", Accounts({"Old Timer", "OldTimer"}),
         Character("old timer", "c"), "Old Timer\n  c\nOldTimer\n", 0},
        {"a prefix of a key is no key", Accounts({"a"}), "Character\n{\n\tAccountX\tb\n\tAccount\ta\n\tNameless\t1\n"
                                                          "\tName\tc\n}\n", "a\n  c\n", 0},
        {"a block open at the end of the file is attached", Accounts({"a"}), "Character\n{\nAccount a\nName c",
         "a\n  c\n", 0},
    };
    for (const Case& c : cases) {
        const Merged m = Merge(c.accounts, c.pcs);
        EXPECT_EQ(Outline(m.data), c.outline) << c.name;
        EXPECT_EQ(m.result.skipped, c.skipped) << c.name;
    }
}

TEST(CharacterMerge, TellsWhichAccountsWereMissing) {
    std::string pcs;
    // x1 comes twice, so seven characters name six different accounts.
    for (const char* account : {"x1", "x2", "x1", "x3", "x4", "x5", "x6"}) pcs += Character(account, "c");
    const Merged m = Merge(Accounts({"a"}), pcs);
    EXPECT_EQ(m.result.skipped, 7u);
    // Only the first five distinct names are kept in the order first seen; x6 is left out and the
    // message ends with "...".
    EXPECT_EQ(m.result.firstSkippedAccounts, (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5"}));
    EXPECT_EQ(SkippedCharactersMessage(m.result),
              "7 characters of PCS.TXT not attached: the account is not in ACCOUNTS.TXT (\"x1\", \"x2\", \"x3\", "
              "\"x4\", \"x5\", ...).");
    // When nothing was skipped the message is empty.
    EXPECT_EQ(SkippedCharactersMessage(Merge(Accounts({"a"}), Character("a", "c")).result), "");
}

TEST(CharacterMerge, FixturePairEveryCharacterUnderItsAccount) {
    const Merged m = Merge(ReadBytes(FixtureFile("accounts.txt")), ReadBytes(FixtureFile("pcs.txt")));
    // All 39 characters of the fixture pair are attached and none is skipped.
    EXPECT_EQ(m.result.attached, 39u);
    EXPECT_EQ(m.result.skipped, 0u);
    const Tree& tree = m.data.tree;
    std::map<std::string, std::size_t> perAccount;
    for (NodeId account : tree.children(Tree::kRoot)) {
        perAccount[tree.text(account)] = tree.children(account).size();
        for (NodeId c : tree.children(account)) {
            // Each character node's record is an index into data.characters.
            const CharacterRecord& r = m.data.characters[static_cast<std::size_t>(tree.record(c))];
            EXPECT_EQ(ToUpperAscii(r.AccountName), ToUpperAscii(tree.text(account))) << r.CharacterName;
            EXPECT_EQ(tree.text(c), r.CharacterName);
        }
    }
    EXPECT_EQ(perAccount["wanderer77"], 0u);
    EXPECT_EQ(perAccount["rhiannon"], 5u);
    // The first account's first character is "Admin".
    EXPECT_EQ(tree.text(tree.children(tree.children(Tree::kRoot)[0])[0]), "Admin");
}

}  // namespace
}  // namespace qmk
