// The commands with arguments (control texts -> what arrives in the client) and the consistency of the
// command tables the app builds its buttons from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/ArgumentCommands.h"
#include "console/CommandSender.h"
#include "console/FixedCommands.h"
#include "recording/RecordingWindowSystem.h"

namespace qmk {
namespace {

using Texts = std::map<std::string, std::string>;

// Control texts as a test sets them; any other control holds its initial text.
ControlTexts TextsOf(const Texts& texts) {
    // The lambda captures its own copy of the map, so the returned reader outlives the caller's
    // Texts. It looks up a name in three steps: a text the test set, then the control's initial
    // text, then a marker naming the control. A command that reads a control no table defines then
    // types that marker, and the comparison fails visibly instead of crashing.
    return [texts](std::string_view name) {
        // The explicit std::string is needed because this map uses the plain
        // std::less<std::string>, which has no lookup by string_view.
        if (auto it = texts.find(std::string(name)); it != texts.end()) return it->second;
        const ArgumentControl* control = FindArgumentControl(name);
        return control ? std::string(control->initialText) : std::string("<no control " + std::string(name) + ">");
    };
}

// Each row sets only the controls it cares about; every other control keeps its initial text. For
// example, Squelch with no texts types "squelch  1", and MakeRegs with no texts types "makeregs
// 25".
struct ComposeCase {
    const char* component;
    Texts texts;
    std::optional<std::string> typed;  // after the command character, before Enter; nullopt: the guard stops it
};

// The table is built once, on first call, and is shared by the compose test and the coverage test.
// A command added without any row here fails the coverage test.
const std::vector<ComposeCase>& ComposeCases() {
    // The rows show the rules Compose keeps. Only the exact "Counselor" is shortened to "Coun":
    // other spellings are typed as they stand. A first magic item off its list, "Shiny", drops
    // every code and leaves just "domagic ". An empty guarded control such as SetPrivBox yields
    // nullopt.
    static const std::vector<ComposeCase> cases = {
        {"Squelch", {}, "squelch  1"},
        {"Squelch", {{"SquelchDuration", "30"}}, "squelch  30"},
        {"Squelch", {{"SquelchDuration", ""}}, "squelch  "},
        {"SummonPlayer", {}, "summon "},
        {"SetCMDLevel", {{"CMDLevel", "Counselor"}}, "setcmdlevel Coun"},
        {"SetCMDLevel", {{"CMDLevel", "Admin"}}, "setcmdlevel Admin"},
        {"SetCMDLevel", {{"CMDLevel", "counselor"}}, "setcmdlevel counselor"},
        {"SetCMDLevel", {{"CMDLevel", " Counselor"}}, "setcmdlevel  Counselor"},
        {"SetCMDLevel", {{"CMDLevel", "   "}}, std::nullopt},
        {"SetPrivilege", {{"SetPrivBox", "invul"}}, "grantpriv invul"},
        {"SetPrivilege", {}, std::nullopt},
        {"RevokePrivilege", {{"RevokePrivBox", "moveany"}}, "revokepriv moveany"},
        {"RevokePrivilege", {{"RevokePrivBox", " "}}, std::nullopt},
        {"Unload", {{"Unloadtext", "pkg/std/boat"}}, "unload pkg/std/boat"},
        {"Unload", {}, std::nullopt},
        {"UnloadCFG", {{"unloadcfgtext", "itemdesc"}}, "unloadcfg itemdesc"},
        {"UnloadCFG", {}, std::nullopt},
        // The text is typed as it stands, blanks included: only the guard trims.
        {"Broadcast", {{"BroadcastValue", " Server restart in 5 minutes! "}}, "bcast  Server restart in 5 minutes! "},
        {"Broadcast", {{"BroadcastValue", "     "}}, std::nullopt},
        {"WriteEquip", {{"WriteEquipFile", "guard"}}, "writequip guard"},
        {"WriteEquip", {}, std::nullopt},
        {"LoadEquip", {{"LoadEquipFile", "guard"}}, "equipt guard"},
        {"LoadEquip", {}, std::nullopt},
        {"LockRadius", {}, "lockradius 1"},
        {"LockRadius", {{"LockRadiusAmount", "12"}}, "lockradius 12"},
        {"Getprop", {{"GetPropList", "strength_mod"}}, "getprop strength_mod"},
        {"Getprop", {}, std::nullopt},
        {"Setprop", {{"SetPropList", "strength_mod"}, {"SetPropNum", "5"}}, "setprop strength_mod 5"},
        {"Setprop", {{"SetPropList", "lightlevel"}, {"SetPropNum", "3"}}, "setprop lightlevel 3"},
        {"Setprop", {{"SetPropList", "color"}, {"SetPropNum", ""}}, "setprop color "},
        {"Setprop", {{"SetPropNum", "5"}}, std::nullopt},
        {"PGetProp", {{"PGetPropList", "cmdlevel"}}, "getprop cmdlevel"},
        {"PGetProp", {{"PGetPropList", ""}}, std::nullopt},
        {"PSetProp", {{"PSetPropList", "hidden"}, {"PSetPropN", "1"}}, "setprop hidden 1"},
        {"PSetProp", {}, std::nullopt},
        {"MakeRegs", {}, "makeregs  25"},
        {"MakeRegs", {{"MakeRegsAmount", "1000"}}, "makeregs  1000"},
        {"MakeGold", {}, "createstack 3821 1"},
        {"MakeGold", {{"MakeGoldField", "25"}}, "createstack 3821 25"},
        {"Button3", {{"PZAmount", "5"}}, "pz 5"},
        {"Button6", {{"MZAmount", "6"}}, "mz 6"},
        {"Button5", {{"MXAmount", "7"}}, "mx 7"},
        {"Button7", {{"MYAmount", "8"}}, "my 8"},
        {"Button8", {{"PXAmount", "9"}}, "px 9"},
        {"Button4", {{"PYAmount", "10"}}, "py 10"},
        {"DoMagic", {{"Magic1", "Durable"}, {"Magic2", "Might"}}, "domagic 2 2 "},
        {"DoMagic", {{"Magic3", "Defense"}}, "domagic 0 1 "},
        {"DoMagic", {{"Magic1", "Fine"}}, "domagic 1 "},
        {"DoMagic", {{"Magic1", " indestructable "}, {"Magic3", "invulnerability"}}, "domagic 5 5 "},
        {"DoMagic", {{"Magic1", "Shiny"}, {"Magic2", "Sharpness"}}, "domagic "},
        {"CreateHair", {{"FacialHairDropDown", "Pony Tail"}}, "createat 8253 1"},
        {"CreateHair", {{"FacialHairDropDown", "2 pig tails"}}, "createat 8265 1"},
        // Upper-cased but not trimmed: a stray blank matches no style, and without a style there is no
        // command ("createat  1" means nothing to a server).
        {"CreateHair", {{"FacialHairDropDown", "Afro "}}, std::nullopt},
        {"CreateHair", {}, std::nullopt},
        {"CreateFaceHair", {{"HairDropDown", "Medium Short Beard"}}, "createat 8267 1"},
        {"CreateFaceHair", {{"HairDropDown", "Medium Long Beard"}}, "createat 8268 1"},
        {"CreateFaceHair", {{"HairDropDown", "Sideburns"}}, std::nullopt},
    };
    return cases;
}

// The tool window is in front and the client sits at handle 20, so a passing row proves the text
// was routed away from the front window to the client.
class ArgumentCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This static call clears what TSendKeys remembers between instances. Without it, a window
        // found in an earlier test could receive this test's commands.
        TSendKeys::ResetLastFoundWindowForTests();
        system.setWindows({{1, "Quillmark"}, {kClient, "Ultima Online"}});
        system.setFrontWindow(1);
    }

    static constexpr WindowHandle kClient = 20;
    RecordingWindowSystem system;
    TSendKeys keys{system};
    // Every question is answered No, and information and warnings are dropped, so nothing that
    // asks can block the loop.
    struct NoDialogs final : Dialogs {
        void information(const std::string&, const std::string&) override {}
        void warning(const std::string&, const std::string&) override {}
        Answer question(const std::string&, const std::string&) override { return Answer::No; }
    } dialogs;
    // The sender is declared after keys and dialogs, and members are built in declaration order,
    // so both references are bound to constructed objects.
    CommandSender sender{keys, dialogs, [] { return CommandOptions{}; }};
};

// Compose turns control texts into pieces, or nullopt when the guard stops the command. The sender
// adds the command character in front and Enter after, so the row "pz 5" arrives as ".pz 5\r".
TEST_F(ArgumentCommandsTest, ControlTextsBecomeTheTypedCommand) {
    for (const ComposeCase& c : ComposeCases()) {
        // One test walks every row, so the trace names the failing component and the text it
        // should have typed.
        SCOPED_TRACE(::testing::Message() << c.component << " -> " << c.typed.value_or("(guarded)"));
        const ArgumentCommand* command = FindArgumentCommand(c.component);
        ASSERT_NE(command, nullptr);
        const std::optional<std::vector<std::string>> pieces = Compose(*command, TextsOf(c.texts));
        // A guard that stops too much or too little ends the test here, before any pieces are
        // sent.
        ASSERT_EQ(pieces.has_value(), c.typed.has_value());
        if (!pieces) continue;

        // Typed text builds up per window across rows. Clearing it makes typedInto compare only
        // this row's keys.
        system.clearTyped();
        EXPECT_EQ(sender.SendAssembled(*pieces).kind, CommandOutcome::Kind::Typed);
        EXPECT_EQ(system.typedInto(kClient), "." + *c.typed + "\r");
    }
}

TEST_F(ArgumentCommandsTest, EveryCommandIsCoveredByTheTable) {
    std::set<std::string> covered;
    for (const ComposeCase& c : ComposeCases()) covered.insert(c.component);
    for (const ArgumentCommand& command : ArgumentCommands())
        EXPECT_TRUE(covered.count(std::string(command.component))) << command.component;
}

// The player list is the item list plus one trailing empty entry. Choosing that entry must reach
// the guard and type nothing.
TEST_F(ArgumentCommandsTest, ThePlayerPropertyListEndsInAnEmptyItemThatTheGuardStops) {
    const auto player = FindArgumentControl("PGetPropList")->items;
    const auto item = FindArgumentControl("GetPropList")->items;
    ASSERT_EQ(player.size(), item.size() + 1);
    // Sizes were checked above, so the item range compared against the player list's start covers
    // every player entry except the last.
    EXPECT_TRUE(std::equal(item.begin(), item.end(), player.begin()));
    EXPECT_EQ(player.back(), "");
    EXPECT_FALSE(Compose(*FindArgumentCommand("PGetProp"), TextsOf({{"PGetPropList", std::string(player.back())}})));
}

// Exactly these eight commands empty a control after typing, and the control they empty is their
// guard. Every other command names nothing to empty.
TEST_F(ArgumentCommandsTest, OnlyTheFreeTextCommandsEmptyTheirControl) {
    const std::set<std::string> emptying = {"SetCMDLevel", "SetPrivilege", "RevokePrivilege", "Unload",
                                            "UnloadCFG",   "Broadcast",    "WriteEquip",      "LoadEquip"};
    for (const ArgumentCommand& command : ArgumentCommands()) {
        SCOPED_TRACE(command.component);
        if (emptying.count(std::string(command.component))) {
            EXPECT_FALSE(command.emptied.empty());
            EXPECT_EQ(command.emptied, command.guard);
        } else {
            EXPECT_TRUE(command.emptied.empty());
        }
    }
}

// The test gathers every name a command refers to: its controls, guard, emptied control and each
// non-literal piece. A MagicCodes piece reads the three magic lists instead of a named text.
TEST(CommandTables, EveryControlACommandNamesExists) {
    for (const ArgumentCommand& command : ArgumentCommands()) {
        SCOPED_TRACE(command.component);
        std::vector<std::string_view> named(command.controls.begin(), command.controls.end());
        if (!command.guard.empty()) named.push_back(command.guard);
        if (!command.emptied.empty()) named.push_back(command.emptied);
        for (const Piece& piece : command.pieces) {
            if (piece.kind == Piece::Kind::MagicCodes) named.insert(named.end(), {"Magic1", "Magic2", "Magic3"});
            else if (piece.kind != Piece::Kind::Literal) named.push_back(piece.text);
        }
        for (std::string_view name : named) EXPECT_NE(FindArgumentControl(name), nullptr) << name;
    }
}

// One set spans all three tables, so a name must be unique across fixed commands, argument
// commands and controls, not just within each table.
TEST(CommandTables, ComponentNamesAreUniqueAcrossBothTables) {
    std::set<std::string_view> seen;
    for (const FixedCommand& command : FixedCommands())
        EXPECT_TRUE(seen.insert(command.component).second) << command.component;
    for (const ArgumentCommand& command : ArgumentCommands())
        EXPECT_TRUE(seen.insert(command.component).second) << command.component;
    for (const ArgumentControl& control : ArgumentControls())
        EXPECT_TRUE(seen.insert(control.name).second) << control.name;
}

// Each critical command must type its text and ask its exact question, and every other fixed
// command must ask nothing.
TEST(CommandTables, ExactlyTheFourCriticalCommandsAsk) {
    const std::map<std::string_view, std::pair<std::string_view, std::string_view>> critical = {
        {"SaveNow", {"savenow", "Are you sure you want to save the world now?"}},
        {"MakeMoongates", {"makemoongates", "Are you sure you want to create all the moongates?"}},
        {"NPCWipe", {"npcwipe", "Are you sure you want to wipe all the NPCs?"}},
        {"ShutDown", {"shutdown", "Are you sure you want to shut down the server?"}},
    };
    int asking = 0;
    for (const FixedCommand& command : FixedCommands()) {
        SCOPED_TRACE(command.component);
        auto it = critical.find(command.component);
        if (it == critical.end()) {
            EXPECT_TRUE(command.question.empty());
            continue;
        }
        ++asking;
        EXPECT_EQ(command.text, it->second.first);
        EXPECT_EQ(command.question, it->second.second);
    }
    // Without the count, a critical command dropped from the fixed table would still pass.
    EXPECT_EQ(asking, 4);
}

// Each list item must reach a row of its value table, or choosing it would type nothing.
TEST(CommandTables, EveryListItemHasAValue) {
    // A first magic item alone gives one code and a blank. The size check alone would accept "0 ",
    // which the Defense row ("domagic 0 1 ") shows is what an empty first list gives.
    for (std::string_view item : FindArgumentControl("Magic1")->items) {
        EXPECT_EQ(MagicCodes(item, "", "").size(), 2u) << item;
        EXPECT_NE(MagicCodes(item, "", ""), "0 ") << item;
    }
    for (std::string_view item : FindArgumentControl("Magic2")->items)
        EXPECT_EQ(MagicCodes("", item, "").size(), 4u) << item;
    for (std::string_view item : FindArgumentControl("Magic3")->items)
        EXPECT_EQ(MagicCodes("", "", item).size(), 4u) << item;

    // Hair and beard graphics share one set. A style that repeats another's graphic shrinks the
    // set below 17.
    std::set<std::string> graphics;
    for (std::string_view item : FindArgumentControl("FacialHairDropDown")->items) {
        EXPECT_FALSE(HairGraphic(item).empty()) << item;
        graphics.insert(HairGraphic(item));
    }
    for (std::string_view item : FindArgumentControl("HairDropDown")->items) {
        EXPECT_FALSE(BeardGraphic(item).empty()) << item;
        graphics.insert(BeardGraphic(item));
    }
    // Every hair and beard style is its own graphic.
    EXPECT_EQ(graphics.size(), 17u);
}

// A command that can be stopped says what the game master has to do first, in words that fit it.
TEST(CommandTables, EveryStoppedCommandSaysWhatIsMissing) {
    // These are the exact words the status bar shows for each command that can be stopped.
    const std::map<std::string_view, std::string_view> expected = {
        {"Setprop", "Nothing typed: choose a property first."},
        {"PGetProp", "Nothing typed: choose a property first."},
        {"SetCMDLevel", "Nothing typed: choose a command level first."},
        {"RevokePrivilege", "Nothing typed: choose a privilege first."},
        {"Broadcast", "Nothing typed: enter the message to broadcast first."},
        {"CreateHair", "Nothing typed: choose a hair style from the list first."},
        {"CreateFaceHair", "Nothing typed: choose a beard style from the list first."},
    };
    for (const auto& [component, reason] : expected) EXPECT_EQ(NothingTypedReason(*FindArgumentCommand(component)), reason);
    // No command that can be stopped falls back to the general wording.
    for (const ArgumentCommand& command : ArgumentCommands()) {
        // The hair commands count as stoppable without a guard because a style matching no row
        // stops them. "command's value" marks the general wording that no stoppable command may
        // use.
        const bool stoppable = !command.guard.empty() || command.component == "CreateHair" ||
                               command.component == "CreateFaceHair";
        if (stoppable) {
            EXPECT_EQ(NothingTypedReason(command).find("command's value"), std::string::npos) << command.component;
        }
    }
}

// Choosing either suffix list empties the other, so at most one suffix is chosen at a time. The
// first list empties nothing and reports an empty name.
TEST(CommandTables, TheTwoSuffixListsEmptyEachOther) {
    EXPECT_EQ(SuffixListEmptiedBy("Magic2"), "Magic3");
    EXPECT_EQ(SuffixListEmptiedBy("Magic3"), "Magic2");
    EXPECT_EQ(SuffixListEmptiedBy("Magic1"), "");
}

}  // namespace
}  // namespace qmk
