/*
 * Holds the constant tables behind the argument buttons. These are the controls to build, each
 * command's ordered pieces and the controls shown beside it, plus name-to-code tables for levels,
 * magic, hair and beards. Compose walks a command's pieces and reads each control's current text
 * through the caller's ControlTexts callback. It returns the strings to type, or std::nullopt when
 * the guard control is blank or a style names no graphic. NothingTypedReason then picks the
 * status-bar text from the same command data, and SuffixListEmptiedBy tells the app which magic
 * list to clear after a change.
 */
#include "console/ArgumentCommands.h"

#include <array>
#include <utility>

#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

namespace {

using K = ControlKind;
using P = Piece::Kind;

// Items of the CMDLevel drop-down; before typing, LevelWord shortens only "Counselor", and every
// other level goes out as listed here.
constexpr auto kLevels = std::to_array<std::string_view>({"Admin", "GM", "Seer", "Counselor", "Player"});
// One list feeds both the grant and the revoke drop-down, so an edit here changes both.
constexpr auto kPrivileges =
    std::to_array<std::string_view>({"clotheany", "dyeany", "invul", "moveany", "renameany", "showadv"});
// The macro lets both readable lists share one spelling of the property names, and it is undefined
// right after its second use.
#define QMK_READABLE_PROPERTIES                                                                          \
    "x", "y", "z", "objtype", "color", "serial", "height", "facing", "name", "gender", "truecolor", "hp",  \
        "maxhp", "mana", "maxmana", "stamina", "maxstamina", "strength", "dexterity", "intelligence",     \
        "dead", "ar", "strength_mod", "intelligence_mod", "dexterity_mod", "graphic", "hidden", "dmg_mod", \
        "maxhp_mod", "ar_mod", "sellprice", "cmdlevel"
// Item list of GetPropList on the item modification tab.
constexpr auto kReadable = std::to_array<std::string_view>({QMK_READABLE_PROPERTIES});
// The player tab's list ends in one empty item.
constexpr auto kReadableWithEmpty = std::to_array<std::string_view>({QMK_READABLE_PROPERTIES, ""});
#undef QMK_READABLE_PROPERTIES
// Shared by SetPropList and PSetPropList; each name here also appears in the readable list.
constexpr auto kWritable = std::to_array<std::string_view>(
    {"x", "y", "z", "graphic", "color", "hp", "mana", "stamina", "strength", "intelligence", "dexterity",
     "facing", "hidden", "dmg_mod", "maxhp_mod", "ar_mod", "sellprice", "cmdlevel"});
// MakeMoongates-style display names for Magic1; MagicCodes upper-cases and trims the choice before
// matching it against kPrefixCodes, so each spelling, "Indestructable" included, must match its
// row letter for letter or the prefix adds no code.
constexpr auto kPrefixes =
    std::to_array<std::string_view>({"Fine", "Durable", "Rugged", "Tempered", "Indestructable"});
// Items of Magic2; picking one empties Magic3 through SuffixListEmptiedBy.
constexpr auto kWeaponSuffixes =
    std::to_array<std::string_view>({"Quality", "Might", "Maiming", "Power", "Destruction"});
// Items of Magic3; picking one empties Magic2 through SuffixListEmptiedBy.
constexpr auto kArmorSuffixes =
    std::to_array<std::string_view>({"Defense", "Guarding", "Protection", "Fortification", "Invulnerability"});
// Items of FacialHairDropDown, which CreateHair turns into a graphic through HairGraphic; each
// needs an upper-case twin in kHairGraphics or choosing it stops the command.
constexpr auto kHairStyles = std::to_array<std::string_view>(
    {"Short Hair", "Long Hair", "Pony Tail", "Mohawk", "Pageboy", "Buns", "Afro", "Receding", "2 Pig Tails",
     "Krishna"});
// Items of HairDropDown, which CreateFaceHair turns into a graphic through BeardGraphic; each
// needs an upper-case twin in kBeardGraphics.
constexpr auto kBeardStyles = std::to_array<std::string_view>(
    {"Long Beard", "Medium Long Beard", "Short Beard", "Medium Short Beard", "Goatee", "Vandyke", "Mustache"});

// Fields in order are name, kind, initial text, up-down minimum and maximum (0 and 0 for edits and
// drop-downs), drop-down items and label. Each up-down's initial text lies inside its range; for
// example, MakeRegsAmount starts at 25 within 1 to 25000. Only the three Magic lists carry a
// label.
constexpr auto kControls = std::to_array<ArgumentControl>({
    {"SquelchDuration", K::UpDownEdit, "1", 1, 1000, {}, {}},
    {"CMDLevel", K::DropDown, "", 0, 0, kLevels, {}},
    {"SetPrivBox", K::DropDown, "", 0, 0, kPrivileges, {}},
    {"RevokePrivBox", K::DropDown, "", 0, 0, kPrivileges, {}},
    {"Unloadtext", K::Edit, "", 0, 0, {}, {}},
    {"unloadcfgtext", K::Edit, "", 0, 0, {}, {}},
    {"BroadcastValue", K::Edit, "", 0, 0, {}, {}},
    {"LogText", K::Edit, "", 0, 0, {}, {}},
    {"WriteEquipFile", K::Edit, "", 0, 0, {}, {}},
    {"LoadEquipFile", K::Edit, "", 0, 0, {}, {}},
    {"LockRadiusAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"GetPropList", K::DropDown, "", 0, 0, kReadable, {}},
    {"PGetPropList", K::DropDown, "", 0, 0, kReadableWithEmpty, {}},
    {"SetPropList", K::DropDown, "", 0, 0, kWritable, {}},
    {"PSetPropList", K::DropDown, "", 0, 0, kWritable, {}},
    {"SetPropNum", K::UpDownEdit, "0", 0, 32767, {}, {}},
    {"PSetPropN", K::UpDownEdit, "0", 0, 100, {}, {}},
    {"MakeRegsAmount", K::UpDownEdit, "25", 1, 25000, {}, {}},
    {"MakeGoldField", K::UpDownEdit, "1", 1, 25000, {}, {}},
    {"PZAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"MZAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"MXAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"MYAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"PXAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"PYAmount", K::UpDownEdit, "1", 1, 100, {}, {}},
    {"Magic1", K::DropDown, "", 0, 0, kPrefixes, "Prefix"},
    {"Magic2", K::DropDown, "", 0, 0, kWeaponSuffixes, "Weapon Suffix"},
    {"Magic3", K::DropDown, "", 0, 0, kArmorSuffixes, "Armor Suffix"},
    {"FacialHairDropDown", K::DropDown, "", 0, 0, kHairStyles, {}},
    {"HairDropDown", K::DropDown, "", 0, 0, kBeardStyles, {}},
});

// Fixed-length aliases so each piece list keeps its own size; kCommands stores them as spans,
// which stay valid because these constexpr arrays live at namespace scope for the whole program.
template <std::size_t N>
using Pieces = std::array<Piece, N>;
// Same for the lists of controls shown beside a button.
template <std::size_t N>
using Names = std::array<std::string_view, N>;

// Typed in order after the command character; with SquelchDuration at 5, Compose yields {"squelch
// ", " ", "5"}.
constexpr Pieces<3> kSquelch{{{P::Literal, "squelch "}, {P::Literal, " "}, {P::Control, "SquelchDuration"}}};
// Literal only, so Compose reads no control and cannot stop this command.
constexpr Pieces<1> kSummon{{{P::Literal, "summon "}}};
// The LevelWord piece maps the chosen level; choosing "Counselor" gives {"setcmdlevel ", "Coun"}.
constexpr Pieces<2> kSetLevel{{{P::Literal, "setcmdlevel "}, {P::LevelWord, "CMDLevel"}}};
constexpr Pieces<2> kGrant{{{P::Literal, "grantpriv "}, {P::Control, "SetPrivBox"}}};
constexpr Pieces<2> kRevoke{{{P::Literal, "revokepriv "}, {P::Control, "RevokePrivBox"}}};
constexpr Pieces<2> kUnload{{{P::Literal, "unload "}, {P::Control, "Unloadtext"}}};
constexpr Pieces<2> kUnloadCfg{{{P::Literal, "unloadcfg "}, {P::Control, "unloadcfgtext"}}};
constexpr Pieces<2> kBroadcast{{{P::Literal, "bcast "}, {P::Control, "BroadcastValue"}}};
constexpr Pieces<2> kWriteEquip{{{P::Literal, "writequip "}, {P::Control, "WriteEquipFile"}}};
constexpr Pieces<2> kLoadEquip{{{P::Literal, "equipt "}, {P::Control, "LoadEquipFile"}}};
constexpr Pieces<2> kLockRadius{{{P::Literal, "lockradius "}, {P::Control, "LockRadiusAmount"}}};
// The item tab's getprop, reading the readable list without the empty item.
constexpr Pieces<2> kGetprop{{{P::Literal, "getprop "}, {P::Control, "GetPropList"}}};
// With SetPropList "hp" and SetPropNum "50", this yields {"setprop ", "hp", " ", "50"}, which
// SendAssembled types after the untrimmed command character.
constexpr Pieces<4> kSetprop{
    {{P::Literal, "setprop "}, {P::Control, "SetPropList"}, {P::Literal, " "}, {P::Control, "SetPropNum"}}};
// Same command word as kGetprop, but it reads the player tab's list.
constexpr Pieces<2> kPGetprop{{{P::Literal, "getprop "}, {P::Control, "PGetPropList"}}};
constexpr Pieces<4> kPSetprop{
    {{P::Literal, "setprop "}, {P::Control, "PSetPropList"}, {P::Literal, " "}, {P::Control, "PSetPropN"}}};
constexpr Pieces<3> kMakeRegs{{{P::Literal, "makeregs "}, {P::Literal, " "}, {P::Control, "MakeRegsAmount"}}};
// The item code is fixed in the literal; only the amount comes from MakeGoldField.
constexpr Pieces<2> kMakeGold{{{P::Literal, "createstack 3821 "}, {P::Control, "MakeGoldField"}}};
constexpr Pieces<2> kHigher{{{P::Literal, "pz "}, {P::Control, "PZAmount"}}};
constexpr Pieces<2> kLower{{{P::Literal, "mz "}, {P::Control, "MZAmount"}}};
constexpr Pieces<2> kUpLeft{{{P::Literal, "mx "}, {P::Control, "MXAmount"}}};
constexpr Pieces<2> kUpRight{{{P::Literal, "my "}, {P::Control, "MYAmount"}}};
constexpr Pieces<2> kDownRight{{{P::Literal, "px "}, {P::Control, "PXAmount"}}};
constexpr Pieces<2> kDownLeft{{{P::Literal, "py "}, {P::Control, "PYAmount"}}};
// The piece text is empty because Compose reads Magic1 to Magic3 by fixed names for this kind.
constexpr Pieces<2> kDoMagic{{{P::Literal, "domagic "}, {P::MagicCodes, ""}}};
// The style from FacialHairDropDown becomes a graphic number between the literals; "Afro" joins to
// "createat 8263 1".
constexpr Pieces<3> kCreateHair{{{P::Literal, "createat "}, {P::HairGraphic, "FacialHairDropDown"}, {P::Literal, " 1"}}};
constexpr Pieces<3> kCreateBeard{{{P::Literal, "createat "}, {P::BeardGraphic, "HairDropDown"}, {P::Literal, " 1"}}};

// Controls shown beside each button, in display order; kNone leaves Summon Player with none.
constexpr Names<0> kNone{};
constexpr Names<1> cSquelch{"SquelchDuration"};
constexpr Names<1> cLevel{"CMDLevel"};
constexpr Names<1> cGrant{"SetPrivBox"};
constexpr Names<1> cRevoke{"RevokePrivBox"};
constexpr Names<1> cUnload{"Unloadtext"};
constexpr Names<1> cUnloadCfg{"unloadcfgtext"};
constexpr Names<1> cBroadcast{"BroadcastValue"};
constexpr Names<1> cWriteEquip{"WriteEquipFile"};
constexpr Names<1> cLoadEquip{"LoadEquipFile"};
constexpr Names<1> cLockRadius{"LockRadiusAmount"};
constexpr Names<1> cGetprop{"GetPropList"};
// The setprop command reads two controls, the property and its value, so both sit beside the
// button.
constexpr Names<2> cSetprop{"SetPropList", "SetPropNum"};
constexpr Names<1> cPGetprop{"PGetPropList"};
constexpr Names<2> cPSetprop{"PSetPropList", "PSetPropN"};
constexpr Names<1> cMakeRegs{"MakeRegsAmount"};
constexpr Names<1> cMakeGold{"MakeGoldField"};
constexpr Names<1> cPZ{"PZAmount"};
constexpr Names<1> cMZ{"MZAmount"};
constexpr Names<1> cMX{"MXAmount"};
constexpr Names<1> cMY{"MYAmount"};
constexpr Names<1> cPX{"PXAmount"};
constexpr Names<1> cPY{"PYAmount"};
// The three lists whose choices MagicCodes joins into one piece.
constexpr Names<3> cMagic{"Magic1", "Magic2", "Magic3"};
constexpr Names<1> cHair{"FacialHairDropDown"};
constexpr Names<1> cBeard{"HairDropDown"};

// Fields are tab, frame, component, caption, pieces, controls shown, guard and emptied. A guard
// names the control whose blank text stops Compose. Emptied names the control the app clears after
// typing, so Broadcast clears its message while the property commands keep their chosen property.
// Commands without a guard always compose, except hair and beard commands whose style matches no
// row.
constexpr auto kCommands = std::to_array<ArgumentCommand>({
    {"Server", "Broadcast", "Broadcast", "Broadcast", kBroadcast, cBroadcast, "BroadcastValue", "BroadcastValue"},
    {"GM", "Player", "Squelch", "Squelch", kSquelch, cSquelch, {}, {}},
    {"GM", "Player", "SummonPlayer", "Summon Player", kSummon, kNone, {}, {}},
    {"GM", "Levels and Privileges", "SetCMDLevel", "Set CMD Level", kSetLevel, cLevel, "CMDLevel", "CMDLevel"},
    {"GM", "Levels and Privileges", "SetPrivilege", "Set Privilege", kGrant, cGrant, "SetPrivBox", "SetPrivBox"},
    {"GM", "Levels and Privileges", "RevokePrivilege", "Revoke Privilege", kRevoke, cRevoke, "RevokePrivBox",
     "RevokePrivBox"},
    {"GM", "Unloading", "Unload", "Unload", kUnload, cUnload, "Unloadtext", "Unloadtext"},
    {"GM", "Unloading", "UnloadCFG", "UnloadCFG", kUnloadCfg, cUnloadCfg, "unloadcfgtext", "unloadcfgtext"},
    {"Player", "Properties", "PGetProp", "GetProp", kPGetprop, cPGetprop, "PGetPropList", {}},
    {"Player", "Properties", "PSetProp", "SetProp", kPSetprop, cPSetprop, "PSetPropList", {}},
    {"Player", "Hair and Beards", "CreateHair", "Create Hair", kCreateHair, cHair, {}, {}},
    {"Player", "Hair and Beards", "CreateFaceHair", "Create Facial Hair", kCreateBeard, cBeard, {}, {}},
    {"Items", "", "MakeRegs", "Make Regs", kMakeRegs, cMakeRegs, {}, {}},
    {"Items", "", "MakeGold", "Make Gold", kMakeGold, cMakeGold, {}, {}},
    {"ItemModification", "Security", "LockRadius", "Lock Radius", kLockRadius, cLockRadius, {}, {}},
    {"ItemModification", "Properties", "Getprop", "Getprop", kGetprop, cGetprop, "GetPropList", {}},
    {"ItemModification", "Properties", "Setprop", "Setprop", kSetprop, cSetprop, "SetPropList", {}},
    {"ItemModification", "Nudge", "Button3", "Higher", kHigher, cPZ, {}, {}},
    {"ItemModification", "Nudge", "Button6", "Lower", kLower, cMZ, {}, {}},
    {"ItemModification", "Nudge", "Button5", "Up/Left", kUpLeft, cMX, {}, {}},
    {"ItemModification", "Nudge", "Button7", "Up/Right", kUpRight, cMY, {}, {}},
    {"ItemModification", "Nudge", "Button8", "Down/Right", kDownRight, cPX, {}, {}},
    {"ItemModification", "Nudge", "Button4", "Down/Left", kDownLeft, cPY, {}, {}},
    {"ItemModification", "Magic", "DoMagic", "DoMagic", kDoMagic, cMagic, {}, {}},
    {"NPCs", "Equipment Templates", "WriteEquip", "Write Equip Template", kWriteEquip, cWriteEquip,
     "WriteEquipFile", "WriteEquipFile"},
    {"NPCs", "Equipment Templates", "LoadEquip", "Load Equip Template", kLoadEquip, cLoadEquip, "LoadEquipFile",
     "LoadEquipFile"},
});

// A name-to-text row. The magic, hair and beard keys are upper case because those lookups
// upper-case their input, while kMissing is keyed by exact control name.
struct CodeRow {
    std::string_view name;
    std::string_view code;
};

// The empty-name row makes a blank prefix still yield "0 ", whereas a blank or unknown suffix adds
// nothing. Each code ends in a space so the joined codes stay separate words.
constexpr auto kPrefixCodes = std::to_array<CodeRow>(
    {{"", "0 "}, {"FINE", "1 "}, {"DURABLE", "2 "}, {"RUGGED", "3 "}, {"TEMPERED", "4 "}, {"INDESTRUCTABLE", "5 "}});
constexpr auto kWeaponCodes = std::to_array<CodeRow>(
    {{"QUALITY", "1 "}, {"MIGHT", "2 "}, {"MAIMING", "3 "}, {"POWER", "4 "}, {"DESTRUCTION", "5 "}});
constexpr auto kArmorCodes = std::to_array<CodeRow>({{"DEFENSE", "1 "},
                                                     {"GUARDING", "2 "},
                                                     {"PROTECTION", "3 "},
                                                     {"FORTIFICATION", "4 "},
                                                     {"INVULNERABILITY", "5 "}});
// Matched after ToUpperAscii but without trimming, so a style with stray spaces finds no row and
// Compose stops the command.
constexpr auto kHairGraphics = std::to_array<CodeRow>({{"SHORT HAIR", "8251"},
                                                       {"LONG HAIR", "8252"},
                                                       {"PONY TAIL", "8253"},
                                                       {"MOHAWK", "8260"},
                                                       {"PAGEBOY", "8261"},
                                                       {"BUNS", "8262"},
                                                       {"AFRO", "8263"},
                                                       {"RECEDING", "8264"},
                                                       {"2 PIG TAILS", "8265"},
                                                       {"KRISHNA", "8266"}});
// The medium short beard is the client's graphic 8267; 8268 is the medium long one.
constexpr auto kBeardGraphics = std::to_array<CodeRow>({{"LONG BEARD", "8254"},
                                                        {"MEDIUM LONG BEARD", "8268"},
                                                        {"SHORT BEARD", "8255"},
                                                        {"MEDIUM SHORT BEARD", "8267"},
                                                        {"GOATEE", "8256"},
                                                        {"VANDYKE", "8269"},
                                                        {"MUSTACHE", "8257"}});

// What the game master has to do before the command can be typed, by the control that stopped it.
constexpr auto kMissing = std::to_array<CodeRow>({
    {"CMDLevel", "choose a command level first."},
    {"SetPrivBox", "choose a privilege first."},
    {"RevokePrivBox", "choose a privilege first."},
    {"Unloadtext", "enter what to unload first."},
    {"unloadcfgtext", "enter the configuration file to unload first."},
    {"BroadcastValue", "enter the message to broadcast first."},
    {"WriteEquipFile", "enter the equipment template's name first."},
    {"LoadEquipFile", "enter the equipment template's name first."},
    {"GetPropList", "choose a property first."},
    {"PGetPropList", "choose a property first."},
    {"SetPropList", "choose a property first."},
    {"PSetPropList", "choose a property first."},
    {"FacialHairDropDown", "choose a hair style from the list first."},
    {"HairDropDown", "choose a beard style from the list first."},
});

// Linear search returning the code of the first row whose name equals key exactly, or an empty
// view when none does; callers read empty as no match.
template <std::size_t N>
std::string_view Lookup(const std::array<CodeRow, N>& rows, std::string_view key) {
    for (const CodeRow& row : rows)
        if (row.name == key) return row.code;
    return {};
}

}  // namespace

// Spans over the constexpr tables, valid for the life of the program and in table order.
std::span<const ArgumentControl> ArgumentControls() { return kControls; }
std::span<const ArgumentCommand> ArgumentCommands() { return kCommands; }

// Linear, case-sensitive search by control name; nullptr when no control has that name.
const ArgumentControl* FindArgumentControl(std::string_view name) {
    for (const ArgumentControl& control : kControls)
        if (control.name == name) return &control;
    return nullptr;
}

// Finds a command by its button's component name, first match, or nullptr.
const ArgumentCommand* FindArgumentCommand(std::string_view component) {
    for (const ArgumentCommand& command : kCommands)
        if (command.component == component) return &command;
    return nullptr;
}

// Exact comparison, so lower-case "counselor" passes through unchanged.
std::string LevelWord(std::string_view level) { return level == "Counselor" ? "Coun" : std::string(level); }

// Joins up to three space-terminated codes. For example, "Fine", "Might" and "" give "1 2 ", and
// "", "" and "Guarding" give "0 2 ", since a blank prefix still codes as 0.
std::string MagicCodes(std::string_view prefix, std::string_view weaponSuffix, std::string_view armorSuffix) {
    // Upper-case, then trim, so " fine " matches the FINE row.
    auto key = [](std::string_view text) { return TrimBoth(ToUpperAscii(text)); };
    std::string codes;
    codes += Lookup(kPrefixCodes, key(prefix));
    codes += Lookup(kWeaponCodes, key(weaponSuffix));
    codes += Lookup(kArmorCodes, key(armorSuffix));
    return codes;
}

// Upper-cases the style and returns its graphic, or "" so Compose can stop the command.
std::string HairGraphic(std::string_view style) { return std::string(Lookup(kHairGraphics, ToUpperAscii(style))); }
std::string BeardGraphic(std::string_view style) {
    return std::string(Lookup(kBeardGraphics, ToUpperAscii(style)));
}

// Names the suffix list to clear when Magic2 or Magic3 changes; any other list, Magic1 included,
// gives an empty name, meaning nothing is cleared.
std::string_view SuffixListEmptiedBy(std::string_view changedList) {
    if (changedList == "Magic2") return "Magic3";
    if (changedList == "Magic3") return "Magic2";
    return {};
}

// Builds the pieces in table order. Literals go as written and control pieces as the callback
// returns them, untrimmed. The mapped kinds pass through LevelWord, MagicCodes or the graphic
// lookups.
std::optional<std::vector<std::string>> Compose(const ArgumentCommand& command, const ControlTexts& texts) {
    // Only this test trims. Spaces alone stop a guarded command, but a non-blank text is typed
    // with its spaces kept.
    if (!command.guard.empty() && TrimBoth(texts(command.guard)).empty()) return std::nullopt;
    std::vector<std::string> pieces;
    for (const Piece& piece : command.pieces) {
        switch (piece.kind) {
            case P::Literal: pieces.emplace_back(piece.text); break;
            case P::Control: pieces.push_back(texts(piece.text)); break;
            case P::LevelWord: pieces.push_back(LevelWord(texts(piece.text))); break;
            // Reads the three magic lists by fixed names and ignores piece.text.
            case P::MagicCodes: pieces.push_back(MagicCodes(texts("Magic1"), texts("Magic2"), texts("Magic3"))); break;
            case P::HairGraphic:
            case P::BeardGraphic: {
                const std::string style = texts(piece.text);
                std::string graphic = piece.kind == P::HairGraphic ? HairGraphic(style) : BeardGraphic(style);
                // A style with no graphic discards the pieces built so far and stops the whole
                // command.
                if (graphic.empty()) return std::nullopt;
                pieces.push_back(std::move(graphic));
                break;
            }
        }
    }
    return pieces;
}

// Picks the control to blame: the guard by default, replaced by the style list when the command
// has a hair or beard piece. It then looks up that control's hint in kMissing.
std::string NothingTypedReason(const ArgumentCommand& command) {
    std::string_view control = command.guard;
    for (const Piece& piece : command.pieces)
        if (piece.kind == P::HairGraphic || piece.kind == P::BeardGraphic) control = piece.text;
    const std::string_view missing = Lookup(kMissing, control);
    // A control without a hint, such as Squelch's empty guard, falls back to the generic text.
    return "Nothing typed: " + std::string(missing.empty() ? std::string_view("fill in the command's value first.") : missing);
}

}  // namespace qmk
