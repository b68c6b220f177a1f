/*
 * Checks the Setup tab against TheQmk.INI. A first run writes a default file, and file values are
 * trimmed and matched regardless of key case before reaching the controls. Save Config writes
 * every option in a fixed order, and a failed write warns with a reason. Start-up loaders run in
 * the form's own order, only when enabled, and stop at the first that fails.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "FormFixture.h"
#include "SetupTab.h"

namespace qmk::testing {
namespace {

using SettingsFormTest = FormFixture;

TEST_F(SettingsFormTest, FirstRunWritesTheDefaultFileAndKeepsTheBuiltInOptions) {
    TZYKForm& window = create();
    EXPECT_EQ(window.setupTab()->settingsFromControls(), Settings{});
    const std::string written = readSettings();
    // rfind from position 0 only matches at the start, so the file must begin with these three CR
    // LF lines.
    EXPECT_EQ(written.rfind("UODIR=\r\nCommandCharacter=.\r\nStayOnTop=No\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("DisplayPasswords=No\r\n"), std::string::npos);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(SettingsFormTest, SettingsFileIsReflectedInTheSetupControls) {
    // " C:\Games\UO " is trimmed, the lowercase key stayontop and " yes " still count, and "nope"
    // counts as no.
    writeSettings(
        "UODIR= C:\\Games\\UO \r\n"
        "POLDIR=/srv/pol\r\n"
        "CommandCharacter=!\r\n"
        "stayontop= yes \r\n"
        "ShowItems=No\r\n"
        "SendEnter=nope\r\n"
        "LoadPCS=Yes\r\n"
        "LoadNPCS=YES\r\n"
        "KeyDelayMs=15\r\n");
    TZYKForm& window = create();
    SetupTab* setup = window.setupTab();
    EXPECT_EQ(setup->UODirectory->text(), QStringLiteral("C:\\Games\\UO"));
    EXPECT_EQ(setup->POLServerDirectory->text(), QStringLiteral("/srv/pol"));
    EXPECT_EQ(setup->CommandCharacter->text(), QStringLiteral("!"));
    EXPECT_TRUE(setup->StayOnTop->isChecked());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "on top from the start";
    EXPECT_FALSE(setup->ShowItems->isChecked());
    EXPECT_FALSE(setup->SendEnter->isChecked());
    EXPECT_TRUE(setup->LoadPCSTXT->isChecked());
    // The file has no LoadAccounts line, yet LoadPCS=Yes also checks accounts.
    EXPECT_TRUE(setup->LoadACCOUNTSTXT->isChecked()) << "characters need their accounts";
    EXPECT_TRUE(setup->LoadNPCS->isChecked());
    EXPECT_TRUE(setup->Critical->isChecked()) << "absent keys keep the built-in default";
    EXPECT_EQ(setup->KeyDelay->value(), 15);
}

TEST_F(SettingsFormTest, LongerCommandCharacterFromTheFileIsTakenWhole) {
    writeSettings("CommandCharacter=[gm]\r\n");
    TZYKForm& window = create();
    EXPECT_EQ(window.setupTab()->CommandCharacter->text(), QStringLiteral("[gm]"));
}

TEST_F(SettingsFormTest, StayOnTopFollowsTheBox) {
    TZYKForm& window = create();
    QCheckBox* box = window.setupTab()->StayOnTop;
    // The window flag changes as soon as the box changes, with no Save Config needed.
    box->setChecked(true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible()) << "changing the flag must not leave the window hidden";
    box->setChecked(false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(SettingsFormTest, LoadBoxesAreCoupledWhenTheUserClicksThem) {
    TZYKForm& window = create();
    SetupTab* setup = window.setupTab();
    // click() takes the user's path: checking characters also checks accounts, and unchecking
    // accounts unchecks characters.
    setup->LoadPCSTXT->click();
    EXPECT_TRUE(setup->LoadACCOUNTSTXT->isChecked());
    setup->LoadACCOUNTSTXT->click();
    EXPECT_FALSE(setup->LoadPCSTXT->isChecked());
}

TEST_F(SettingsFormTest, SaveConfigWritesWhatTheControlsHold) {
    TZYKForm& window = create();
    SetupTab* setup = window.setupTab();
    setup->UODirectory->setText(QStringLiteral("  /games/uo  "));
    setup->POLServerDirectory->setText(QStringLiteral("/srv/pol"));
    setup->CommandCharacter->setText(QString());
    setup->Critical->setChecked(false);
    setup->LoadITEMDESC->setChecked(true);
    setup->KeyDelay->setValue(7);
    setup->ClientWindowTitle->setText(QStringLiteral(" UO Classic "));
    click("SaveConfig");
    // Keys are written in this fixed order; directory and title values are trimmed, and the empty
    // command character is written as empty.
    EXPECT_EQ(readSettings(),
              "UODIR=/games/uo\r\nPOLDIR=/srv/pol\r\nStayOnTop=No\r\nShowItems=Yes\r\nDisplayMap=No\r\n"
              "SendEnter=Yes\r\nCheckCritical=No\r\nDisplayPasswords=No\r\nLoadITEMS=No\r\nLoadNPCS=No\r\n"
              "CommandCharacter=\r\nLoadLOCATION=No\r\nLoadNPCDESC=No\r\nLoadITEMDESC=Yes\r\n"
              "LoadAccounts=No\r\nLoadPCS=No\r\nLoadPackages=No\r\nKeyDelayMs=7\r\nClientWindowTitle=UO Classic\r\nFacet=0\r\n");
    EXPECT_TRUE(dialogs.shown.empty());

    // Read back: the empty command character leaves the built-in "." in place.
    window.close();
    TZYKForm& again = create();
    EXPECT_EQ(again.setupTab()->CommandCharacter->text(), QStringLiteral("."));
    EXPECT_EQ(again.setupTab()->UODirectory->text(), QStringLiteral("/games/uo"));
    EXPECT_FALSE(again.setupTab()->Critical->isChecked());
    EXPECT_EQ(again.setupTab()->ClientWindowTitle->text(), QStringLiteral("UO Classic"));
}

TEST_F(SettingsFormTest, SaveConfigThatCannotWriteSaysWhy) {
    TZYKForm& window = create();
    // A directory where the file should be: the save cannot replace it.
    QFile::remove(dir.filePath(QStringLiteral("TheQmk.INI")));
    // A directory with the settings file's name makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("TheQmk.INI")));
    window.SaveConfigClick();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_NE(dialogs.shown[0].text.find("could not be saved"), std::string::npos);
    // The text must be longer than the bare sentence and its blank line, so some reason follows
    // it.
    EXPECT_GT(dialogs.shown[0].text.size(), std::string("The settings could not be saved.\n\n").size())
        << "the reason is given";
}

TEST_F(SettingsFormTest, StartupLoadsRunInOrderOnlyWhenCheckedAndStopAtAnError) {
    writeSettings(
        "LoadITEMS=Yes\r\nLoadNPCS=Yes\r\nLoadLOCATION=Yes\r\nLoadNPCDESC=No\r\nLoadAccounts=Yes\r\n"
        "LoadITEMDESC=Yes\r\n");
    std::vector<std::string> ran;
    // Each loader records its name and returns ok; returning false stops the remaining loads.
    auto loader = [&ran](std::string name, bool ok) {
        return [&ran, name, ok] {
            ran.push_back(name);
            return ok;
        };
    };
    create({{"LoadNPCS", loader("npcs", true)},
            {"LoadLocation", loader("location", true)},
            {"LoadItems", loader("items", true)},
            {"LoadNPCDESCCFG", loader("npcdesc", true)},
            {"LoadACCOUNTSTXT", loader("accounts", false)},
            {"LoadITEMDESC", loader("itemdesc", true)}});
    // std::map holds the loaders sorted by key, yet they run in the form's order. LoadNPCDESC=No
    // skips npcdesc, and the failing accounts load keeps itemdesc from running.
    EXPECT_EQ(ran, (std::vector<std::string>{"npcs", "location", "items", "accounts"}));
}

}  // namespace
}  // namespace qmk::testing
