/*
 * Turns an item's hexadecimal ItemId into a number and builds the command pieces for each
 * catalogue action. ItemNumberOf is the one conversion that PictureNumberOf and ComposeCreate both
 * read, so an empty ItemId draws item 1 yet types nothing.
 */
#include "catalogues/CatalogueCommands.h"

#include "catalogues/CatalogueLine.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

ItemNumber ItemNumberOf(std::string_view itemId) {
    const std::string text = "$" + std::string(itemId);
    ItemNumber number;
    // TrimBoth leaves only "$" when the ItemId is empty or all blanks; that is Kind::None with an
    // empty error.
    if (TrimBoth(text) == "$") return number;
    // The "$" asks for hexadecimal, so "0EED" is converted as "$0EED" and gives 3821; a failure
    // leaves the message quoting "$0EED"-style text in number.error.
    if (const std::optional<std::int32_t> value = ConvertInteger(text, number.error)) {
        number.kind = ItemNumber::Kind::Number;
        number.value = *value;
    } else {
        number.kind = ItemNumber::Kind::Invalid;
    }
    return number;
}

std::optional<int> PictureNumberOf(std::string_view itemId) {
    const ItemNumber number = ItemNumberOf(itemId);
    switch (number.kind) {
        case ItemNumber::Kind::None: return 1;
        case ItemNumber::Kind::Number: return number.value;
        case ItemNumber::Kind::Invalid: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> ComposeCreate(CreateKind kind, std::string_view itemId,
                                                      std::string_view amount, std::string* error) {
    const ItemNumber number = ItemNumberOf(itemId);
    // For Kind::None number.error is still empty, which tells "nothing chosen" apart from a bad
    // ItemId.
    if (number.kind != ItemNumber::Kind::Number) {
        if (error) *error = number.error;
        return std::nullopt;
    }
    const char* word = kind == CreateKind::Create     ? "create "
                       : kind == CreateKind::CreateAt ? "createat "
                                                      : "createstack ";
    // Example: CreateAt, "0EED", "5" gives {"createat ", "3821", " ", "5"}; the amount goes
    // through unchecked.
    return std::vector<std::string>{word, IntToStrSafe(number.value), " ", std::string(amount)};
}

std::vector<std::string> ComposeSpawnItem(std::string_view itemId) { return {"spawnitem ", std::string(itemId)}; }

std::vector<std::string> ComposeGoto(std::string_view x, std::string_view y, std::string_view z) {
    return {"goxyz ", std::string(x), " ", std::string(y), " ", std::string(z)};
}

std::vector<std::string> ComposeCreateNpc(std::string_view trimmedName) {
    return {"createnpc ", std::string(trimmedName)};
}

std::vector<std::string> ComposeSpawnNpc(std::string_view trimmedName) { return {"spawn ", std::string(trimmedName)}; }

}  // namespace qmk
