#include <gtest/gtest.h>

#include "AccountsTestFiles.h"
#include "accounts/AccountsEditor.h"

namespace qmk {
namespace {

using testing::PolDir;
using testing::WriteBytes;

class RecordingDialogs final : public Dialogs {
public:
    std::vector<std::string> shown;
    void information(const std::string&, const std::string& text) override { shown.push_back(text); }
    void warning(const std::string&, const std::string& text) override { shown.push_back("warning: " + text); }
    Answer question(const std::string&, const std::string&) override { return Answer::No; }
    std::vector<std::string> take() { return std::exchange(shown, {}); }
};

struct Editor {
    PolDir pol;
    RecordingDialogs dialogs;
    AccountsEditor editor{dialogs};
    NoProgress progress;

    Editor(const std::string& accounts, const std::string& pcs = "") {
        WriteBytes(pol.accounts(), accounts);
        if (!pcs.empty()) WriteBytes(pol.pcs(), pcs);
    }
    NodeId load() { return editor.loadAccounts(pol.accounts(), progress); }
    bool merge() { return editor.loadCharacters(pol.pcs(), progress); }
    NodeId node(std::size_t position) const { return editor.data().tree.nodeAt(position); }
    const std::string& text(NodeId n) const { return editor.data().tree.text(n); }
};

std::string Accounts(std::initializer_list<const char*> names) {
    std::string file;
    for (const char* name : names) file += std::string("Account\n{\n\tName\t") + name + "\n\tPassword\tpw\n}\n";
    return file;
}

TEST(AccountsEditor, LoadsOnceMergesOnceAndSelectsTheSecondAccount) {
    Editor e(Accounts({"b", "a", "c"}), "Character\n{\nAccount a\nName hero\n}\nCharacter\n{\nAccount zed\nName x\n}\n");
    EXPECT_FALSE(e.merge());
    EXPECT_EQ(e.dialogs.take(), (std::vector<std::string>{"PCS.TXT can not be loaded until ACCOUNTS.TXT is loaded."}));
    const NodeId selected = e.load();
    EXPECT_EQ(e.text(selected), "a");
    EXPECT_EQ(e.editor.mode(), AccountsMode::AccountsRead);
    EXPECT_EQ(e.load(), kNoNode);
    EXPECT_EQ(e.dialogs.take(), (std::vector<std::string>{
                                    "ACCOUNTS.TXT already loaded.  You will need to restart Qmk to reload this file."}));
    EXPECT_TRUE(e.merge());
    EXPECT_EQ(e.editor.mode(), AccountsMode::CharactersMerged);
    EXPECT_EQ(e.dialogs.take(), (std::vector<std::string>{"1 character of PCS.TXT not attached: the account is not in "
                                                          "ACCOUNTS.TXT (\"zed\")."}));
    EXPECT_FALSE(e.merge());
    EXPECT_EQ(e.dialogs.take(),
              (std::vector<std::string>{"PCS.TXT already loaded.  You will need to restart Qmk to reload this file."}));
}

TEST(AccountsEditor, AMissingCharacterFileCanBeTriedAgain) {
    Editor e(Accounts({"a"}));
    e.load();
    EXPECT_FALSE(e.merge());
    ASSERT_EQ(e.dialogs.shown.size(), 1u);
    EXPECT_EQ(e.dialogs.shown[0].rfind("warning: PCS.TXT could not be read: ", 0), 0u) << e.dialogs.shown[0];
    EXPECT_EQ(e.editor.mode(), AccountsMode::AccountsRead);
    WriteBytes(e.pol.pcs(), "Character\n{\nAccount a\nName hero\n}\n");
    EXPECT_TRUE(e.merge());
}

TEST(AccountsEditor, AddRefusesDuplicateAndBlankNames) {
    Editor e(Accounts({"Alice", "bob"}), "Character\n{\nAccount bob\nName Hero\n}\n");
    e.load();
    e.merge();
    struct Case {
        const char* name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"  ALICE ", {"Duplicate Account.  Not adding."}},
        {"alice", {"Duplicate Account.  Not adding."}},
        {"hero", {"Duplicate Account.  Not adding."}},  // a character's name
        {"   ", {"Blank Account.  Not adding."}},
    };
    DirectTreeEdits edits(e.editor.data().tree);
    for (const Case& c : cases) {
        e.editor.newAccount();
        EXPECT_FALSE(e.editor.add({c.name, "p", "", ""}, edits)) << c.name;
        EXPECT_EQ(e.dialogs.take(), c.messages) << c.name;
        EXPECT_EQ(e.editor.mode(), AccountsMode::NewAccount) << c.name;
        e.editor.cancel();
    }
    e.editor.newAccount();
    EXPECT_TRUE(e.editor.add({" carol ", " secret ", "c@example.org", ""}, edits));
    EXPECT_EQ(e.editor.mode(), AccountsMode::CharactersMerged);
    EXPECT_EQ(e.editor.totalAccounts(), 3);
    const NodeId carol = e.editor.data().tree.children(Tree::kRoot).back();
    EXPECT_EQ(e.text(carol), "carol");
    EXPECT_EQ(e.editor.fieldsOf(carol), (AccountFields{"carol", "secret", "c@example.org", ""}));
}

TEST(AccountsEditor, UpdateAndRemoveTouchOnlyAccounts) {
    Editor e(Accounts({"a", "b", "c"}), "Character\n{\nAccount b\nName hero\n}\n");
    e.load();
    e.merge();
    const NodeId a = e.node(0), b = e.node(1), hero = e.node(2), c = e.node(3);
    DirectTreeEdits edits(e.editor.data().tree);
    // Update with a character or with nothing selected stores nothing anywhere.
    EXPECT_FALSE(e.editor.update(hero, {"", "x", "x", "x"}));
    EXPECT_FALSE(e.editor.update(kNoNode, {"", "x", "x", "x"}));
    EXPECT_TRUE(e.editor.update(a, {"ignored", " new ", "e", "1.2.3.4"}));
    EXPECT_EQ(e.editor.fieldsOf(a), (AccountFields{"a", "new", "e", "1.2.3.4"}));
    EXPECT_EQ(e.editor.fieldsOf(b), (AccountFields{"b", "pw", "", ""}));
    // Picking a character shows empty fields and never lets "Remove Account" take it.
    ASSERT_TRUE(e.editor.pick(c));
    EXPECT_TRUE(e.editor.enabled(AccountsControl::RemoveAccount));
    EXPECT_EQ(e.editor.pick(hero), AccountFields{});
    EXPECT_FALSE(e.editor.enabled(AccountsControl::RemoveAccount));
    EXPECT_FALSE(e.editor.remove(hero, edits));
    // An account with characters cannot be removed; one without can.
    e.editor.pick(b);
    EXPECT_FALSE(e.editor.enabled(AccountsControl::RemoveAccount));
    EXPECT_FALSE(e.editor.remove(b, edits));
    e.editor.pick(c);
    EXPECT_TRUE(e.editor.remove(c, edits));
    EXPECT_EQ(e.editor.totalAccounts(), 2);
    EXPECT_FALSE(e.editor.remove(b, edits));  // the button's state is kept, the rule still holds
    EXPECT_EQ(testing::Outline(e.editor.data()), "a\nb\n  hero\n");
}

TEST(AccountsEditor, TypedValuesStayOnTheirLine) {
    Editor e("Account\n{\n\tName\ta\n\tPassword\tpw\n}\n");
    e.load();
    const NodeId a = e.node(0);
    ASSERT_TRUE(e.editor.update(a, {"", "x\r\n\tDefaultCmdLevel\tadmin", " e\n@x ", "1.2\x1a"}));
    EXPECT_EQ(e.editor.fieldsOf(a), (AccountFields{"a", "x\tDefaultCmdLevel\tadmin", "e@x", "1.2"}));
    e.editor.save(e.pol.accounts(), false, e.progress);
    EXPECT_EQ(testing::ReadBytes(e.pol.accounts()),
              "Account\n{\n\tName\ta\n\tPassword\tx\tDefaultCmdLevel\tadmin\n//    Email\t\te@x\n//    IP\t\t1.2\n}\n");
    // The writer holds the line on its own too, whatever a record was given.
    AccountsFile& data = e.editor.data();
    data.accounts[0].Email = "one\rtwo";
    NoProgress progress;
    EXPECT_NE(RenderAccountsFile(data, {}, progress).find("//    Email\t\tonetwo\n"), std::string::npos);
}

TEST(AccountsEditor, SearchAndSearchAgain) {
    Editor e(Accounts({"anna", "bob", "hanna", "zed"}), "Character\n{\nAccount bob\nName Annabel\n}\n");
    e.load();
    e.merge();  // order: anna, bob, Annabel, hanna, zed
    using Messages = std::vector<std::string>;
    EXPECT_EQ(e.text(e.editor.search(" ANN ")), "anna");
    EXPECT_EQ(e.text(e.editor.searchAgain("ann")), "Annabel");
    EXPECT_EQ(e.text(e.editor.searchAgain("ann")), "hanna");
    EXPECT_EQ(e.dialogs.take(), Messages{});
    EXPECT_EQ(e.editor.searchAgain("ann"), kNoNode);
    EXPECT_EQ(e.dialogs.take(), Messages{"No more matches."});
    EXPECT_EQ(e.editor.searchPosition(), 3u);  // still on the last hit
    // A hit on the last node: none from Search, then "No more matches." from Search Again.
    EXPECT_EQ(e.text(e.editor.search("zed")), "zed");
    EXPECT_EQ(e.dialogs.take(), Messages{});
    EXPECT_EQ(e.editor.searchAgain("zed"), kNoNode);
    EXPECT_EQ(e.dialogs.take(), Messages{"No more matches."});
    // Search Again finding the last node selects it and says so.
    e.editor.search("bob");
    EXPECT_EQ(e.text(e.editor.searchAgain("ZE")), "zed");
    EXPECT_EQ(e.dialogs.take(), Messages{"No more matches."});
    EXPECT_EQ(e.editor.search("nobody"), kNoNode);
    EXPECT_EQ(e.editor.search(""), kNoNode);
    EXPECT_EQ(e.dialogs.take(), (Messages{"Not found.", "Not found."}));
    EXPECT_EQ(e.editor.searchPosition(), 0u);
}

TEST(AccountsEditor, SearchOnAnEmptyTree) {
    Editor e("");
    e.load();
    EXPECT_EQ(e.editor.search("a"), kNoNode);
    EXPECT_EQ(e.editor.searchAgain("a"), kNoNode);
    EXPECT_EQ(e.dialogs.take(), (std::vector<std::string>{"Not found.", "No more matches."}));
}

TEST(AccountsEditor, SaveTellsTheOutcome) {
    Editor e(Accounts({"a"}));
    e.load();
    e.editor.save(e.pol.accounts(), false, e.progress);
    e.editor.save(e.pol.accounts(), false, e.progress);
    WriteBytes(e.pol.accounts(), Accounts({"b"}));
    e.editor.save(e.pol.accounts(), false, e.progress);
    EXPECT_EQ(e.dialogs.take(), (std::vector<std::string>{
                                    "Done.", "Done.",
                                    "ACCOUNTS.TXT has been modified since being loaded into Qmk.  It is HIGHLY "
                                    "dangerous to save over the current file.  Not saving."}));
}

}  // namespace
}  // namespace qmk
