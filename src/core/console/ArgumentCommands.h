#pragma once
// The buttons whose command takes values from edits, up-down edits and editable drop-down lists: their
// controls, the pieces they type and the value tables that turn a chosen name into a number. The app
// builds the controls and buttons from these tables and composes each command through Compose().
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

enum class ControlKind { Edit, UpDownEdit, DropDown };

struct ArgumentControl {
    std::string_view name;
    ControlKind kind;
    std::string_view initialText;
    int minimum = 0;  // up-down range
    int maximum = 0;
    std::span<const std::string_view> items;  // drop-down list items
    std::string_view label;                   // shown before the control; empty: none
};

struct Piece {
    enum class Kind { Literal, Control, LevelWord, MagicCodes, HairGraphic, BeardGraphic };
    Kind kind;
    std::string_view text;  // the literal, or the control whose text is used
};

struct ArgumentCommand {
    std::string_view tab;
    std::string_view frame;
    std::string_view component;
    std::string_view caption;
    std::span<const Piece> pieces;                // typed after the command character, in order
    std::span<const std::string_view> controls;   // shown beside the button, in this order
    std::string_view guard;    // control whose trimmed text must not be empty; empty: no guard
    std::string_view emptied;  // control emptied after typing; empty: none
};

std::span<const ArgumentControl> ArgumentControls();
std::span<const ArgumentCommand> ArgumentCommands();
const ArgumentControl* FindArgumentControl(std::string_view name);
const ArgumentCommand* FindArgumentCommand(std::string_view component);

// Current text of a control, by name (for an up-down edit: its value as plain digits).
using ControlTexts = std::function<std::string(std::string_view name)>;
// The pieces to type, or std::nullopt when the guard stops the command. A hair or beard command whose
// list names no style is stopped too: "createat  1" is no command a server understands.
std::optional<std::vector<std::string>> Compose(const ArgumentCommand& command, const ControlTexts& texts);
// Why Compose stopped the command, for the status bar ("Nothing typed: choose a property first.").
std::string NothingTypedReason(const ArgumentCommand& command);

// Value tables.
std::string LevelWord(std::string_view level);  // "Counselor" -> "Coun", anything else unchanged
std::string MagicCodes(std::string_view prefix, std::string_view weaponSuffix, std::string_view armorSuffix);
std::string HairGraphic(std::string_view style);   // "" when no style matches
std::string BeardGraphic(std::string_view style);  // "" when no style matches

// The two suffix lists exclude each other: a change in one empties the other.
std::string_view SuffixListEmptiedBy(std::string_view changedList);

}  // namespace qmk
