#pragma once
// The commands typed for a chosen catalogue entry, as the pieces after the command character (the
// command sender adds that and Enter), and the item number behind an item's hexadecimal text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

// "$" and the ItemId converted as a hexadecimal number: 0EED gives 3821.
struct ItemNumber {
    enum class Kind {
        None,     // no number (a category, or an item written without one): the picture shows item 1
        Number,   // `value` holds it
        Invalid,  // not hexadecimal: `error` holds the conversion error the tool shows
    };
    Kind kind = Kind::None;
    int value = 0;
    std::string error;
};
ItemNumber ItemNumberOf(std::string_view itemId);

// The item number to draw after choosing a node with this ItemId, or std::nullopt when the
// conversion fails and nothing is drawn.
std::optional<int> PictureNumberOf(std::string_view itemId);

enum class CreateKind { Create, CreateAt, CreateStack };

// Create, Create At, Create Stack: the command word, the number in decimal, a blank, the amount.
// std::nullopt with an empty *error when no item is chosen; with the conversion error when the
// ItemId is not hexadecimal. Either way nothing is typed.
std::optional<std::vector<std::string>> ComposeCreate(CreateKind kind, std::string_view itemId,
                                                      std::string_view amount, std::string* error = nullptr);
// Spawn Item: the hexadecimal text as stored, possibly empty.
std::vector<std::string> ComposeSpawnItem(std::string_view itemId);
// Goto: the three coordinates exactly as stored.
std::vector<std::string> ComposeGoto(std::string_view x, std::string_view y, std::string_view z);
// Create NPC and Spawn NPC type the name trimmed; the caller keeps the trimmed name as the current one.
std::vector<std::string> ComposeCreateNpc(std::string_view trimmedName);
std::vector<std::string> ComposeSpawnNpc(std::string_view trimmedName);

}  // namespace qmk
