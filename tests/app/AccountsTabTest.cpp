/*
 * Tests drive the accounts tab through its real buttons, mouse clicks and settings, against copies
 * of the accounts.txt and pcs.txt fixtures placed in a temporary pol/data directory. Each test
 * writes settings that name that directory, creates the form and finds the tab by object name. It
 * then checks which controls are enabled, what the fields hold, the status line, the dialogs shown
 * and the exact bytes written by Save. The fixture collects dialogs, and texts() drains them, so
 * each check sees only the messages raised since the previous one.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <set>

#include "AccountsTab.h"
#include "FormFixture.h"
#include "SetupTab.h"
#include "TreeModel.h"

namespace qmk::testing {
namespace {

// Reads the whole file as raw bytes with no text decoding; a file that cannot be opened yields an
// empty string.
std::string Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Each call reads the fixture afresh from the fixture directory's pol/data folder, so expected
// bytes can be edited freely by a test.
std::string Fixture(const char* name) { return Bytes(std::string(QMK_FIXTURES_DIR) + "/pol/data/" + name); }

class AccountsTabTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        // QFile does not create folders, so pol/data must exist before the two writes that follow.
        QDir(dir.path()).mkpath(QStringLiteral("pol/data"));
        write("accounts.txt", Fixture("accounts.txt"));
        write("pcs.txt", Fixture("pcs.txt"));
    }
    std::string polDir() const { return dir.filePath(QStringLiteral("pol")).toStdString(); }
    std::string accountsPath() const { return polDir() + "/data/accounts.txt"; }
    // Writes raw bytes into pol/data; Truncate lets a test overwrite accounts.txt mid-test without
    // any tail of the longer old content surviving.
    void write(const char* name, const std::string& bytes) {
        QFile file(QString::fromStdString(polDir() + "/data/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    void createWithPol(const std::string& extraSettings = "") {
        // Settings lines end in CRLF; extraSettings follows POLDIR, for example
        // "LoadAccounts=Yes\r\n", so start-up options are in place before create() builds the
        // form.
        writeSettings("POLDIR=" + polDir() + "\r\n" + extraSettings);
        create();
        // dynamic_cast gives null when the widget named EditAccounts is missing or is not an
        // AccountsTab, and the assertion reports either case.
        tab = dynamic_cast<AccountsTab*>(form->findChild<QWidget*>(QStringLiteral("EditAccounts")));
        ASSERT_NE(tab, nullptr);
    }
    // Presses the mouse on the node with this text, as the user picks it.
    void pickNode(const std::string& text) {
        const Tree& tree = tab->model()->tree();
        NodeId found = kNoNode;
        // walk goes on while the callback returns true, so the first node in walk order with
        // exactly this text is found; a duplicate text later in the tree can never be picked this
        // way.
        tree.walk([&](NodeId id) {
            if (tree.text(id) != text) return true;
            found = id;
            return false;
        });
        ASSERT_NE(found, kNoNode) << text;
        const QModelIndex index = tab->model()->indexOf(found);
        // Scrolled first: visualRect of a node outside the viewport gives no point that lands on
        // it.
        tab->AccountsTreeView->scrollTo(index);
        // A real click, so the view's own press and selection handling runs, as it does for the
        // user.
        QTest::mouseClick(tab->AccountsTreeView->viewport(), Qt::LeftButton, {},
                          tab->AccountsTreeView->visualRect(index).center());
    }
    std::string selectedText() const {
        // Uses the view's current index, which is what the tab's searches and picks move.
        return tab->model()->tree().text(tab->model()->nodeOf(tab->AccountsTreeView->currentIndex()));
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        // Returns the dialog texts in the order shown and clears them, so a second call only sees
        // newer dialogs.
        for (const auto& s : dialogs.shown) out.push_back(s.text);
        dialogs.shown.clear();
        return out;
    }
    std::set<std::string> enabledControls() const {
        static const char* names[] = {
            "AccountsTreeView", "LoadAccounts", "LOADPCSTXTButton", "NewAccount", "RemoveAccount",
            "AlphaSortEditAccounts", "ExpandAllAccounts", "CollapseAllAccounts", "SaveAccounts", "SaveCharacters",
            "LockACCOUNTSTXT", "AccountsSearchField", "SearchAccounts", "SearchAccountsAgain", "AccountField",
            "PasswordField", "PlayerEmail", "PlayerIP", "AddAccount", "Cancel", "Update"};
        std::set<std::string> on;
        for (const char* name : names) {
            auto* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
            // A missing widget is reported but does not stop the loop, so one wrong name still
            // lets the other controls be checked.
            EXPECT_NE(widget, nullptr) << name;
            if (widget && widget->isEnabled()) on.insert(name);
        }
        return on;
    }

    AccountsTab* tab = nullptr;
};

TEST_F(AccountsTabTest, EveryControlFollowsTheModesThroughTheRealButtons) {
    using Set = std::set<std::string>;
    // The sets name the tab's modes: a before any load, b with accounts loaded, c after the
    // characters are merged, n while a new account is entered.
    const Set a{"AccountsTreeView", "LoadAccounts", "AccountsSearchField"};
    const Set b{"AccountsTreeView", "LOADPCSTXTButton", "NewAccount", "AlphaSortEditAccounts", "SaveAccounts",
                "AccountsSearchField", "SearchAccounts", "SearchAccountsAgain", "PasswordField", "PlayerEmail",
                "PlayerIP", "Update"};
    // Cancel from n returns to b but also enables SaveCharacters, which the first b lacked.
    Set bAfterCancel = b;
    bAfterCancel.insert("SaveCharacters");
    const Set c{"AccountsTreeView", "NewAccount", "AlphaSortEditAccounts", "ExpandAllAccounts", "CollapseAllAccounts",
                "SaveAccounts", "SaveCharacters", "AccountsSearchField", "SearchAccounts", "SearchAccountsAgain",
                "PasswordField", "PlayerEmail", "PlayerIP", "Update"};
    Set cRemovable = c;
    cRemovable.insert("RemoveAccount");
    const Set n{"AccountField", "PasswordField", "PlayerEmail", "PlayerIP", "AddAccount", "Cancel", "Update"};

    createWithPol();
    EXPECT_EQ(enabledControls(), a) << "A";
    click("LoadAccounts");
    EXPECT_EQ(enabledControls(), b) << "B";
    // The accounts fixture holds 24 accounts.
    EXPECT_EQ(tab->NumberOfAccounts->text(), QStringLiteral("24"));
    EXPECT_EQ(selectedText(), "Mirela") << "the second node";
    EXPECT_TRUE(tab->AccountField->text().isEmpty()) << "nothing is shown until a pick";
    click("NewAccount");
    EXPECT_EQ(enabledControls(), n) << "N from B";
    click("Cancel");
    EXPECT_EQ(enabledControls(), bAfterCancel) << "B after Cancel";
    click("LOADPCSTXTButton");
    EXPECT_EQ(enabledControls(), c) << "C";
    // After the merge the first account is picked and its name shown, unlike the plain load.
    EXPECT_EQ(tab->AccountField->text(), QStringLiteral("admin")) << "the first account after the merge";
    pickNode("wanderer77");
    // RemoveAccount is enabled only for an account node with no characters under it.
    EXPECT_EQ(enabledControls(), cRemovable) << "an account without characters";
    pickNode("Bob");  // a character of bob
    EXPECT_EQ(enabledControls(), c) << "a character is never removable";
    EXPECT_TRUE(tab->AccountField->text().isEmpty());
    click("NewAccount");
    EXPECT_EQ(enabledControls(), n) << "N from C";
    tab->AccountField->setText(QStringLiteral("newcomer"));
    click("AddAccount");
    EXPECT_EQ(enabledControls(), c) << "C after Add";
    // Add puts the new account in the tree, so the count goes from 24 to 25.
    EXPECT_EQ(tab->NumberOfAccounts->text(), QStringLiteral("25"));
    EXPECT_TRUE(texts().empty());
}

TEST_F(AccountsTabTest, EditUpdateAndSaveChangeOnlyThatValue) {
    createWithPol();
    click("LoadAccounts");
    pickNode("thornseer");
    EXPECT_EQ(tab->PasswordField->echoMode(), QLineEdit::Password) << "masked unless DisplayPasswords";
    EXPECT_EQ(tab->PasswordField->text(), QStringLiteral("oak&ash7"));
    form->setupTab()->DisplayPasswords->setChecked(true);
    // The echo mode is chosen when a node is picked, so changing the option alone leaves the field
    // masked.
    EXPECT_EQ(tab->PasswordField->echoMode(), QLineEdit::Password) << "the option counts at the next pick";
    pickNode("thornseer");
    EXPECT_EQ(tab->PasswordField->echoMode(), QLineEdit::Normal);
    // The spaces around the password are trimmed when it is stored, as the expected bytes below
    // show.
    tab->PasswordField->setText(QStringLiteral("  birch&elm9 "));
    tab->PlayerEmail->setText(QStringLiteral("thorn@example.org"));
    click("Update");
    EXPECT_EQ(status(), QStringLiteral("Account thornseer updated; Save writes it to accounts.txt."));
    click("SaveAccounts");
    EXPECT_EQ(texts(), std::vector<std::string>{"Done."});

    std::string expected = Fixture("accounts.txt");
    // A changed password drops the account's PasswordHash line, so the whole three-line run is
    // replaced by two lines.
    const std::string before = "\tName\tthornseer\n\tPassword\toak&ash7\n\tPasswordHash\tca897b8b19d45fb37a57a35cfd615234\n";
    const std::size_t at = expected.find(before);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, before.size(), "\tName\tthornseer\n\tPassword\tbirch&elm9\n");
    // Searching from the account's own position finds the closing brace of that same account
    // block.
    const std::size_t close = expected.find("}\n", at);
    // The email is saved as a commented line just before the closing brace.
    expected.insert(close, "//    Email\t\tthorn@example.org\n");
    EXPECT_EQ(Bytes(accountsPath()), expected);

    // Saved again in the same run; then refused once another program rewrote the file.
    click("SaveAccounts");
    EXPECT_EQ(texts(), std::vector<std::string>{"Done."});
    // This puts the original fixture bytes back behind the tab's back; the refused save must leave
    // them exactly as they are.
    write("accounts.txt", Fixture("accounts.txt"));
    click("SaveAccounts");
    EXPECT_EQ(texts(), std::vector<std::string>{"ACCOUNTS.TXT has been modified since being loaded into Qmk.  It is "
                                                "HIGHLY dangerous to save over the current file.  Not saving."});
    EXPECT_EQ(Bytes(accountsPath()), Fixture("accounts.txt"));
}

TEST_F(AccountsTabTest, NamesAndValuesAreUtf8) {
    // The second password holds the single byte E9, which is not valid UTF-8 on its own.
    write("accounts.txt", "Account\n{\n\tName\tÉlodie\n\tPassword\tcl\xC3\xA9\n}\nAccount\n{\n\tName\tx\n"
                          "\tPassword\tbad\xE9" "byte\n}\n");
    // LoadAccounts=Yes reads the file at start-up, so no Load click is needed.
    createWithPol("LoadAccounts=Yes\r\n");
    const QModelIndex first = tab->model()->index(0, 0);
    EXPECT_EQ(first.data().toString(), QStringLiteral("\u00C9lodie"));
    // Tree texts are compared as UTF-8 bytes, so the name is given in its encoded form.
    pickNode("\xC3\x89lodie");
    EXPECT_EQ(tab->PasswordField->text(), QStringLiteral("cl\u00E9"));
    tab->PlayerEmail->setText(QStringLiteral("\u00E9@example.org"));
    click("Update");
    // An untouched value that is not valid UTF-8 keeps its bytes through Update.
    pickNode("x");
    // Update on this account writes back fields that were not edited, and the invalid byte must
    // survive it.
    click("Update");
    click("SaveAccounts");
    EXPECT_EQ(Bytes(accountsPath()), "Account\n{\n\tName\t\xC3\x89lodie\n\tPassword\tcl\xC3\xA9\n"
                                     "//    Email\t\t\xC3\xA9@example.org\n}\nAccount\n{\n\tName\tx\n"
                                     "\tPassword\tbad\xE9" "byte\n}\n");
}

TEST_F(AccountsTabTest, StartUpMergesCharactersWhenLoadPcsIsChecked) {
    // "Load PCS.TXT" alone: it checks "Load ACCOUNTS.TXT" with it, and the merge follows the read.
    createWithPol("LoadPCS=Yes\r\n");
    EXPECT_TRUE(form->setupTab()->LoadACCOUNTSTXT->isChecked());
    // 24 accounts plus 39 character nodes from pcs.txt.
    EXPECT_EQ(tab->model()->tree().size(), 24u + 39u);
    // The merge already happened at start-up, so its button stays disabled.
    EXPECT_FALSE(tab->findChild<QWidget*>(QStringLiteral("LOADPCSTXTButton"))->isEnabled());
    EXPECT_TRUE(texts().empty());
}

TEST_F(AccountsTabTest, SearchUpdateWithACharacterAndRemove) {
    createWithPol("LoadAccounts=Yes\r\nLoadPCS=Yes\r\n");
    // The leading space and the upper case still match, so the search text is trimmed and compared
    // without case.
    tab->AccountsSearchField->setText(QStringLiteral(" MIREL"));
    click("SearchAccounts");
    EXPECT_EQ(selectedText(), "Mirela");
    // Search Again moves to the next match in tree order, here a character whose name contains the
    // text.
    click("SearchAccountsAgain");
    EXPECT_EQ(selectedText(), "Lady Mirela [GM]");
    // Update with a character selected stores nothing: the file is written back unchanged.
    pickNode("Lady Mirela [GM]");
    tab->PasswordField->setText(QStringLiteral("x"));
    click("Update");
    // Remove an account without characters: the fields follow the node selected in its place.
    pickNode("wanderer77");
    click("RemoveAccount");
    EXPECT_EQ(tab->NumberOfAccounts->text(), QStringLiteral("23"));
    const std::string now = selectedText();
    // The node that takes the removed one's place may be an account or a character, and
    // AccountField shows a name only for an account.
    const bool isAccount = tab->model()->tree().parent(tab->model()->nodeOf(tab->AccountsTreeView->currentIndex())) ==
                           Tree::kRoot;
    EXPECT_EQ(tab->AccountField->text().toStdString(), isAccount ? now : std::string()) << now;
    click("SaveAccounts");
    EXPECT_EQ(texts(), std::vector<std::string>{"Done."});
    const std::string saved = Bytes(accountsPath());
    EXPECT_EQ(saved.find("wanderer77"), std::string::npos);
    EXPECT_EQ(saved.size() < Fixture("accounts.txt").size(), true);
    // The account keeps its hash and gains no Password line, which shows the earlier Update with a
    // character selected stored nothing.
    EXPECT_NE(saved.find("\tName\tMirela\n\tPasswordHash\t50efe2fba0e0f7890e62c0e75efc3b95\n"), std::string::npos);
}

}  // namespace
}  // namespace qmk::testing
