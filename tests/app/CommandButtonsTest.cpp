/*
 * Checks that the command buttons of the main window type the right console text into the client
 * window, using the fixture's recorded windows and scripted dialog answers instead of a real game
 * client. Fixed buttons are checked against a hand-written table, and the command table is counted
 * to show nothing else carries a fixed command. Buttons built from their controls' texts are
 * checked case by case, including the guards that stop a command and the controls emptied after
 * typing. Further tests cover the confirmation option, the command character and Enter options,
 * the up/down arrows, and the suffix lists that empty each other. The last test covers the cases
 * where nothing may be typed and the status bar explains why.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>

#include "FormFixture.h"
#include "CommandTabs.h"
#include "SetupTab.h"
#include "console/ArgumentCommands.h"
#include "console/FixedCommands.h"

namespace qmk::testing {
namespace {

using CommandButtonsTest = FormFixture;

// The command text each button types, written out here rather than read from the command table, so a
// slip in the table shows up.
const std::vector<std::pair<const char*, const char*>> kFixed = {
    {"MakeMoongates", "makemoongates"}, {"RPM", "rpm"}, {"SaveNow", "savenow"}, {"Time", "time"},
    {"Processes", "procs"}, {"ShutDown", "shutdown"}, {"Orphans", "orphans"}, {"CoreHelp", "help"},
    {"ObjectCount", "eobjcount"}, {"Threads", "threads"}, {"StartLog", "startlog"}, {"StopLog", "stoplog"},
    {"LogProfile", "log_profile"}, {"LogProfileClear", "log_profile_clear"}, {"Log", "stoplog"},
    {"GMClothing", "gm"}, {"MyClothing", "myform"}, {"ConcealMe", "concealme"}, {"UnConcealMe", "unconcealme"},
    {"ThawMe", "thawme"}, {"ResMe", "resme"}, {"RefreshMe", "refreshme"}, {"PowerUp", "powerup"},
    {"HideMe", "hideme"}, {"Bank", "bank"}, {"Armor", "armor"}, {"LineOfSight", "los"}, {"MyPrivs", "privs"},
    {"WhereTest", "wheretest"}, {"GotoPlayer", "goto"}, {"WhosOnline", "online"}, {"Connections", "constat"},
    {"UnSquelch", "squelch 0"}, {"PermSquelch", "squelch -1"}, {"Lightning", "lightning"}, {"Kick", "kick"},
    {"UnLoadAll", "unloadall"}, {"GotoPlayr", "goto"}, {"Info", "info"}, {"Refresh", "refresh"}, {"Res", "res"},
    {"Ident", "ident"}, {"SendMessage", "msg"}, {"Kill", "kill"}, {"WipeBank", "wipebank"},
    {"Freeze", "freeze"}, {"Thaw", "thaw"}, {"PVP", "pvp"}, {"Grab", "grab"}, {"Shave", "shave"},
    {"Haircut", "buzz"}, {"Destroy", "destroy"}, {"Movable2", "setmovable 1"}, {"Unmovable2", "setmovable 0"},
    {"MoveItem2", "moveitem"}, {"MakeSpellBook", "spellbook"}, {"MakeShipDeed", "makeshipdeed 0x4000"},
    {"MoveItemToContainer", "movetocont"}, {"MoveItem", "moveitem"}, {"Movable", "setmovable 1"},
    {"Unmovable", "setmovable 0"}, {"Button2", "destroy"}, {"Lock", "lock"}, {"Unlock", "unlock"},
    {"Rekey", "rekey"}, {"Relock", "relock"}, {"MakeKey", "makekey"}, {"BankBox", "bank"}, {"What", "what"},
    {"WhereShip", "whereship"}, {"Newbie", "newbie"}, {"TravelToPlayer", "goto"}, {"Teleport", "tele"},
    {"MultipleTeleport", "mtele"}, {"TeleportTo", "teleto"}, {"Where", "where"}, {"ShowScript", "showscript"},
    {"NPCWipe", "npcwipe"}, {"KillNPC", "kill"}, {"Attack", "attack"}, {"RecreateNPC", "recreate"},
    {"Button1", "restart"}, {"NPCEquipItem", "equip"}, {"TameNPC", "tame"}, {"Despawn", "despawn"},
    {"NPCInfo", "info"}, {"NPCFreeze", "freeze"}, {"NPCThaw", "thaw"}, {"Keyword", "keyword"},
    {"TownCritter", "critter"}, {"WildLifeCritter", "wildlife"}, {"DungeonCritter", "dungeontrash"},
    {"CritterSpawn", "critterspawn"}, {"WildlifeSpawn", "wildlifespawn"}, {"ContainerSpawn", "spawncontainer"},
    {"PeopleSpawn", "peoplespawn"}, {"RegSpawn", "regspawn"}, {"Strip", "strip"},
};

// Before each click the front window is set to another window, so a pass shows the text is sent to
// the client itself and not to whatever is in front. Buttons whose command carries a question get
// a queued Yes so the command goes through; four such buttons are expected.
TEST_F(CommandButtonsTest, EveryFixedButtonTypesItsCommandIntoTheClient) {
    create();
    int critical = 0;
    for (const auto& [name, text] : kFixed) {
        windows.clearTyped();
        windows.setFrontWindow(kOther);
        const FixedCommand* command = FindFixedCommand(name);
        ASSERT_NE(command, nullptr) << name;
        if (!command->question.empty()) {
            dialogs.answers.push_back(Answer::Yes);
            ++critical;
        }
        click(name);
        EXPECT_EQ(windows.typedInto(kClient), std::string(".") + text + "\r") << name;
        EXPECT_EQ(windows.typedInto(kOther), "") << name;
    }
    EXPECT_EQ(critical, 4);
    // Every button of the table was clicked above, and nothing else carries a fixed command.
    int withCommand = 0;
    // Counts commands with non-empty text. Several names share a text (goto, bank, kill, destroy),
    // so the check is on rows, not on distinct commands.
    for (const FixedCommand& c : FixedCommands()) withCommand += c.text.empty() ? 0 : 1;
    EXPECT_EQ(withCommand, static_cast<int>(kFixed.size()));
}

// These two buttons have no action: a click types nothing and does not even try to bring a window
// to the front.
TEST_F(CommandButtonsTest, ButtonsWithoutActionTypeNothing) {
    create();
    for (const char* name : {"PlayerKick", "KeyItem"}) {
        click(name);
        EXPECT_EQ(windows.typed(), "") << name;
        EXPECT_EQ(windows.bringToFrontCalls(), 0) << name;
    }
}

TEST_F(CommandButtonsTest, CriticalCommandsAskFirstWhenAskedTo) {
    struct Case {
        bool critical;
        std::optional<Answer> answer;
        std::string typed;
    };
    // With the option on, Yes lets the shutdown through, while No and a closed dialog both stop
    // it. With the option off, no question is asked at all.
    const Case cases[] = {{true, Answer::Yes, ".shutdown\r"},
                          {true, Answer::No, ""},
                          {true, Answer::Closed, ""},
                          {false, std::nullopt, ".shutdown\r"}};
    TZYKForm& window = create();
    for (const Case& c : cases) {
        windows.clearTyped();
        dialogs.shown.clear();
        window.setupTab()->Critical->setChecked(c.critical);
        if (c.answer) dialogs.answers.push_back(*c.answer);
        click("ShutDown");
        EXPECT_EQ(windows.typed(), c.typed);
        if (c.critical) {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].title, "Confirm");
            EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to shut down the server?");
        } else {
            EXPECT_TRUE(dialogs.shown.empty());
        }
        if (c.typed.empty()) {
            // A declined command must not bring any window to the front.
            EXPECT_EQ(windows.bringToFrontCalls(), 0) << "a declined command leaves no trace";
        }
    }
}

TEST_F(CommandButtonsTest, ArgumentCommandsTypeTheirControlsTexts) {
    struct Case {
        const char* button;
        std::vector<std::pair<const char*, const char*>> texts;  // control -> text set before the click
        // When typed is empty, the guard stops the command; emptied lists the controls that are
        // cleared after a typed command.
        std::string typed;                                        // "" : the guard stops the command
        std::vector<const char*> emptied;
    };
    // Some cases as they stand: the list entry "Counselor" types "Coun", while lowercase free text
    // is typed as it is. A level of only spaces and an empty broadcast are stopped. Squelch and
    // MakeRegs keep a double space before their value. DoMagic types codes traced from the lists,
    // e.g. Durable and Might give "2 2", and Defense alone gives "0 1". "Braids" in HairDropDown
    // types nothing.
    const std::vector<Case> cases = {
        {"Squelch", {{"SquelchDuration", "5"}}, ".squelch  5\r", {}},
        {"Squelch", {{"SquelchDuration", ""}}, ".squelch  \r", {}},
        {"SummonPlayer", {}, ".summon \r", {}},
        {"SetCMDLevel", {{"CMDLevel", "Counselor"}}, ".setcmdlevel Coun\r", {"CMDLevel"}},
        {"SetCMDLevel", {{"CMDLevel", "counselor"}}, ".setcmdlevel counselor\r", {"CMDLevel"}},
        {"SetCMDLevel", {{"CMDLevel", "   "}}, "", {}},
        {"SetPrivilege", {{"SetPrivBox", "invul"}}, ".grantpriv invul\r", {"SetPrivBox"}},
        {"RevokePrivilege", {{"RevokePrivBox", "moveany"}}, ".revokepriv moveany\r", {"RevokePrivBox"}},
        {"Unload", {{"Unloadtext", "pkg/foo"}}, ".unload pkg/foo\r", {"Unloadtext"}},
        {"UnloadCFG", {{"unloadcfgtext", "itemdesc"}}, ".unloadcfg itemdesc\r", {"unloadcfgtext"}},
        {"Broadcast", {{"BroadcastValue", "Server Restart In 5 Min!"}}, ".bcast Server Restart In 5 Min!\r",
         {"BroadcastValue"}},
        {"Broadcast", {{"BroadcastValue", ""}}, "", {}},
        {"WriteEquip", {{"WriteEquipFile", "guard"}}, ".writequip guard\r", {"WriteEquipFile"}},
        {"LoadEquip", {{"LoadEquipFile", "guard"}}, ".equipt guard\r", {"LoadEquipFile"}},
        {"LockRadius", {{"LockRadiusAmount", "3"}}, ".lockradius 3\r", {}},
        {"Getprop", {{"GetPropList", "strength_mod"}}, ".getprop strength_mod\r", {}},
        {"Setprop", {{"SetPropList", "strength_mod"}, {"SetPropNum", "5"}}, ".setprop strength_mod 5\r", {}},
        {"Setprop", {{"SetPropList", "madeup"}, {"SetPropNum", ""}}, ".setprop madeup \r", {}},
        {"PGetProp", {{"PGetPropList", ""}}, "", {}},
        {"PSetProp", {{"PSetPropList", "hidden"}, {"PSetPropN", "1"}}, ".setprop hidden 1\r", {}},
        {"MakeRegs", {{"MakeRegsAmount", "25"}}, ".makeregs  25\r", {}},
        {"MakeGold", {{"MakeGoldField", "25"}}, ".createstack 3821 25\r", {}},
        {"Button3", {{"PZAmount", "2"}}, ".pz 2\r", {}},
        {"Button6", {{"MZAmount", "3"}}, ".mz 3\r", {}},
        {"Button5", {{"MXAmount", "4"}}, ".mx 4\r", {}},
        {"Button7", {{"MYAmount", "5"}}, ".my 5\r", {}},
        {"Button8", {{"PXAmount", "6"}}, ".px 6\r", {}},
        {"Button4", {{"PYAmount", "7"}}, ".py 7\r", {}},
        {"DoMagic", {{"Magic1", "Durable"}, {"Magic2", "Might"}, {"Magic3", ""}}, ".domagic 2 2 \r", {}},
        {"DoMagic", {{"Magic1", ""}, {"Magic2", ""}, {"Magic3", "Defense"}}, ".domagic 0 1 \r", {}},
        {"CreateHair", {{"FacialHairDropDown", "Pony Tail"}}, ".createat 8253 1\r", {}},
        {"CreateFaceHair", {{"HairDropDown", "Medium Short Beard"}}, ".createat 8267 1\r", {}},
        {"CreateFaceHair", {{"HairDropDown", "Braids"}}, "", {}},
        {"CreateHair", {{"FacialHairDropDown", ""}}, "", {}},
    };
    create();
    for (const Case& c : cases) {
        windows.clearTyped();
        for (const auto& [control, text] : c.texts) {
            // Lists get their edit text set and other controls are line edits, because one case
            // can mix both kinds, as Setprop does.
            if (auto* list = form->findChild<QComboBox*>(QString::fromLatin1(control)))
                list->setEditText(QString::fromLatin1(text));
            else
                find<QLineEdit>(control)->setText(QString::fromLatin1(text));
        }
        click(c.button);
        EXPECT_EQ(windows.typedInto(kClient), c.typed) << c.button;
        if (c.typed.empty()) {
            EXPECT_EQ(windows.bringToFrontCalls(), 0) << c.button << ": guarded, no search";
        }
        // Checked through the production accessor, so the same reading is used whether the control
        // is a list or a line edit.
        for (const char* control : c.emptied) EXPECT_EQ(ArgumentControlText(form.get(), control), "") << control;
    }
}

// The initial texts of the argument controls. The player property list is the general property
// list plus one empty last item, and the level list starts with no text showing.
TEST_F(CommandButtonsTest, ArgumentControlsStartWithTheirInitialTextsAndItems) {
    create();
    EXPECT_EQ(find<QLineEdit>("SquelchDuration")->text(), QStringLiteral("1"));
    EXPECT_EQ(find<QLineEdit>("MakeRegsAmount")->text(), QStringLiteral("25"));
    EXPECT_EQ(find<QLineEdit>("SetPropNum")->text(), QStringLiteral("0"));
    EXPECT_NE(form->findChild<QWidget*>(QStringLiteral("SquelchUpDown")), nullptr);
    auto* level = find<QComboBox>("CMDLevel");
    EXPECT_EQ(level->currentText(), QString());
    EXPECT_EQ(level->count(), 5);
    EXPECT_EQ(level->itemText(3), QStringLiteral("Counselor"));
    auto* playerProps = find<QComboBox>("PGetPropList");
    EXPECT_EQ(playerProps->count(), find<QComboBox>("GetPropList")->count() + 1);
    EXPECT_EQ(playerProps->itemText(playerProps->count() - 1), QString());
}

TEST_F(CommandButtonsTest, UpDownArrowsStayInRangeAndWritePlainDigits) {
    create();
    auto* gold = find<QLineEdit>("MakeGoldField");
    gold->setText(QStringLiteral("999"));
    // 999 plus one gives "1000" with no group separator, and that exact text reaches the
    // createstack command.
    click("MakeGoldFieldUpDownUp");
    EXPECT_EQ(gold->text(), QStringLiteral("1000"));
    click("MakeGold");
    EXPECT_EQ(windows.typedInto(kClient), ".createstack 3821 1000\r");

    auto* squelch = find<QLineEdit>("SquelchDuration");
    squelch->setText(QStringLiteral("1000"));
    // Squelch stops at 1000 going up and at 1 going down, leaving the text unchanged at either
    // bound.
    click("SquelchUpDownUp");
    EXPECT_EQ(squelch->text(), QStringLiteral("1000")) << "stays at the top of its range";
    squelch->setText(QStringLiteral("1"));
    click("SquelchUpDownDown");
    EXPECT_EQ(squelch->text(), QStringLiteral("1"));
}

TEST_F(CommandButtonsTest, SuffixListsEmptyEachOtherOnlyOnTheUsersChange) {
    create();
    auto* weapon = find<QComboBox>("Magic2");
    auto* armor = find<QComboBox>("Magic3");
    // Setting the armour text by code here does not empty the weapon list, because only a change
    // made by the user does.
    armor->setEditText(QStringLiteral("Defense"));
    find<QComboBox>("Magic1")->setEditText(QString());
    // The user picks a weapon suffix after an armour suffix: only the weapon code is typed.
    weapon->setCurrentIndex(1);
    // setCurrentIndex alone does not count as the user's choice, so the activation signal is
    // emitted as a real pick would emit it. That pick empties the armour list, so DoMagic types
    // only the weapon code, "0 2".
    emit weapon->textActivated(weapon->currentText());
    EXPECT_EQ(armor->currentText(), QString());
    EXPECT_EQ(weapon->currentText(), QStringLiteral("Might"));
    click("DoMagic");
    EXPECT_EQ(windows.typedInto(kClient), ".domagic 0 2 \r");

    // Typing keys into the armour list's line edit is a user change, so it empties the weapon list
    // in turn.
    QTest::keyClicks(armor->lineEdit(), QStringLiteral("Guarding"));
    EXPECT_EQ(weapon->currentText(), QString());
    EXPECT_EQ(armor->currentText(), QStringLiteral("Guarding"));
}

TEST_F(CommandButtonsTest, CommandCharacterAndEnterOptionsApplyToTheNextCommand) {
    TZYKForm& window = create();
    SetupTab* setup = window.setupTab();
    struct Case {
        const char* character;
        bool enter;
        const char* fixedTyped;
        const char* assembledTyped;
    };
    // An empty command character types no prefix, a space is kept as a prefix, and with SendEnter
    // off the trailing carriage return is left off. Fixed and assembled commands behave the same.
    const Case cases[] = {{"", true, "time\r", "summon \r"},
                          {" ", true, "time\r", " summon \r"},
                          {"!", true, "!time\r", "!summon \r"},
                          {".", false, ".time", ".summon "}};
    for (const Case& c : cases) {
        setup->CommandCharacter->setText(QString::fromLatin1(c.character));
        setup->SendEnter->setChecked(c.enter);
        windows.clearTyped();
        click("Time");
        EXPECT_EQ(windows.typedInto(kClient), c.fixedTyped) << "[" << c.character << "]";
        windows.clearTyped();
        click("SummonPlayer");
        EXPECT_EQ(windows.typedInto(kClient), c.assembledTyped) << "[" << c.character << "]";
    }
}

TEST_F(CommandButtonsTest, NothingIsTypedBlindlyAndTheStatusBarSaysWhy) {
    TZYKForm& window = create();
    click("Time");
    // After a successful send, the status bar names the client window's title and the text typed.
    EXPECT_EQ(status(), QStringLiteral("Typed into \"Ultima Online - Tester\": .time"));

    // The client closes: nothing goes to whatever window is in front, and the broadcast text is kept.
    windows.closeWindow(kClient);
    windows.setFrontWindow(kOther);
    windows.clearTyped();
    find<QLineEdit>("BroadcastValue")->setText(QStringLiteral("hello"));
    click("Broadcast");
    EXPECT_EQ(windows.typed(), "");
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("closed")))
        << window.statusBar()->currentMessage().toStdString();
    // The broadcast text stays, because a command that was not typed does not clear its control.
    EXPECT_EQ(find<QLineEdit>("BroadcastValue")->text(), QStringLiteral("hello"));

    // A character the keyboard layout lacks is skipped, and the status bar says so.
    windows.addWindow(kClient, "Ultima Online - Tester");
    // With '_' missing from the layout, "log_profile" arrives as "logprofile", and the status bar
    // reports the skipped character count after two spaces.
    windows.setMissingKeys("_");
    windows.clearTyped();
    click("LogProfile");
    EXPECT_EQ(windows.typedInto(kClient), ".logprofile\r");
    EXPECT_TRUE(status().startsWith(QStringLiteral("Typed into \"Ultima Online - Tester\": .logprofile  (1 character")))
        << status().toStdString();
    windows.setMissingKeys("");
    windows.closeWindow(kClient);

    // A client that cannot be brought to the front gets nothing either.
    windows.addWindow(0x3003, "Ultima Online - Second");
    windows.setBringToFrontWorks(false);
    windows.clearTyped();
    click("Time");
    EXPECT_EQ(windows.typed(), "");
    EXPECT_FALSE(status().startsWith(QStringLiteral("Typed")));
}

}  // namespace
}  // namespace qmk::testing
