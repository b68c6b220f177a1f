/*
 * Builds the items.txt text from tiledata items. Each named item gets a place of group, category
 * and sub-category from its flags and quality byte. The items are gathered into a nested ordered
 * tree, which is then walked in key order to write G=, C=, S= and I= lines, cutting each
 * sub-category into runs of at most kItemsPerSubCategory.
 */
#include "clientfiles/ItemCatalogueBuilder.h"

#include <cstdio>
#include <map>
#include <vector>

#include "text/Trim.h"

namespace qmk {

namespace {

// Where an item goes: a group, a category in it, and a sub-category (empty: cut by id alone).
struct Place {
    int group;
    int category;
    // As the first key of the sub-category map, this makes wearable layers appear in layer-number
    // order, not alphabetically.
    int subOrder;  // orders the sub-categories of a category (the layer for wearables)
    std::string sub;
};

constexpr const char* kGroups[] = {"Equipment", "Household", "Building", "Other Items"};

// The layers a wearable is worn on, by the quality byte.
const char* LayerName(int layer) {
    static constexpr const char* kLayers[] = {
        "Unlayered", "One-handed", "Two-handed", "Shoes",      "Pants",        "Shirts",      "Helmets",
        "Gloves",    "Rings",      "Talismans",  "Neck",       "Hair",         "Waist",       "Inner Torso",
        "Bracelets", "Unused",     "Beards",     "Middle Torso", "Earrings",   "Arms",        "Cloaks",
        "Backpacks", "Robes",      "Skirts and Kilts", "Inner Legs", "Mounts"};
    return layer >= 0 && layer < static_cast<int>(std::size(kLayers)) ? kLayers[layer] : "Other Layers";
}

// Enumerator order is both the order categories are written in and the index into kCategoryNames;
// ByNumber and above have no entry there.
enum Category {
    Weapons, Armour, Clothing,          // Equipment
    Containers, LightSources, Doors,    // Household
    Walls, Roofs, Foliage,              // Building
    ByNumber,                           // Other Items, one category per 0x1000 numbers
};
constexpr const char* kCategoryNames[] = {"Weapons", "Armour", "Clothing", "Containers", "Light Sources",
                                          "Doors", "Walls", "Roofs", "Foliage"};

// Flags are tested in a fixed precedence. An item marked both Weapon and Wearable goes to Weapons,
// and a Wearable goes to Armour only when it also has the Armor flag. Example: an unflagged id
// 0x1234 lands in category ByNumber + 1, named "1000-1FFF".
Place PlaceOf(const TileItem& item) {
    const std::uint32_t f = item.flags;
    if (f & TileFlag::Weapon) return {0, Weapons, item.layer, LayerName(item.layer)};
    if (f & TileFlag::Wearable) {
        if (f & TileFlag::Armor) return {0, Armour, item.layer, LayerName(item.layer)};
        return {0, Clothing, item.layer, LayerName(item.layer)};
    }
    if (f & TileFlag::Container) return {1, Containers, 0, {}};
    if (f & TileFlag::LightSource) return {1, LightSources, 0, {}};
    if (f & TileFlag::Door) return {1, Doors, 0, {}};
    if (f & TileFlag::Wall) return {2, Walls, 0, {}};
    if (f & TileFlag::Roof) return {2, Roofs, 0, {}};
    if (f & TileFlag::Foliage) return {2, Foliage, 0, {}};
    return {3, ByNumber + static_cast<int>(item.id >> 12), 0, {}};
}

// Four upper-case hex digits of the low 16 bits, e.g. 0xF51 becomes "0F51".
std::string Hex4(std::uint32_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", id & 0xFFFFu);
    return text;
}

std::string CategoryName(int category) {
    if (category < ByNumber) return kCategoryNames[category];
    const auto first = static_cast<std::uint32_t>(category - ByNumber) << 12;
    return Hex4(first) + "-" + Hex4(first + 0xFFF);
}

struct Named {
    std::uint32_t id;
    std::string name;
};

// Every line ends with CR LF, matching the tool's own files.
void Line(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

}  // namespace

std::string CatalogueItemName(std::string_view stored) {
    std::string name;
    // Non-printable bytes become spaces before trimming, so a name holding only control bytes ends
    // up empty and its item is skipped.
    for (char c : SingularName(stored)) name += (c >= 0x20 && c < 0x7F) ? c : ' ';
    return TrimBoth(name);
}

BuiltItemCatalogue BuildItemCatalogue(const TileDataItems& tiles) {
    BuiltItemCatalogue built;
    // On a tiledata error only `error` is set; `text` stays empty and `items` stays 0.
    if (!tiles.error.empty()) {
        built.error = tiles.error;
        return built;
    }
    // group -> category -> (sub order, sub name) -> items in id order
    std::map<int, std::map<int, std::map<std::pair<int, std::string>, std::vector<Named>>>> tree;
    for (const TileItem& item : tiles.items) {
        std::string name = CatalogueItemName(item.name);
        if (name.empty()) continue;
        const Place place = PlaceOf(item);
        // std::map keeps groups, categories and sub-categories sorted, while items keep the order
        // tiles.items gives them.
        tree[place.group][place.category][{place.subOrder, place.sub}].push_back({item.id, std::move(name)});
    }

    Line(built.text, "// Items built from the client's tiledata.mul by Quillmark.");
    for (const auto& [group, categories] : tree) {
        Line(built.text, std::string("G=") + kGroups[group]);
        for (const auto& [category, subs] : categories) {
            Line(built.text, "C=" + CategoryName(category));
            for (const auto& [key, items] : subs) {
                const std::string& subName = key.second;
                // Big sub-categories are cut into runs of consecutive items, named by their numbers.
                for (std::size_t first = 0; first < items.size(); first += kItemsPerSubCategory) {
                    const std::size_t last = std::min(items.size(), first + kItemsPerSubCategory) - 1;
                    const bool whole = first == 0 && last + 1 == items.size();
                    const std::string range = Hex4(items[first].id) + "-" + Hex4(items[last].id);
                    std::string sub = subName.empty() ? (whole ? std::string("All") : range)
                                                      : (whole ? subName : subName + " " + range);
                    Line(built.text, "S=" + sub);
                    for (std::size_t i = first; i <= last; ++i) {
                        std::string line = "I=" + items[i].name;
                        // Pads or cuts "I=" plus name to 52 characters, so the id always starts in
                        // column 53 and names longer than 50 characters are truncated.
                        line.resize(2 + 50, ' ');
                        Line(built.text, line + Hex4(items[i].id));
                        ++built.items;
                    }
                }
            }
        }
    }
    return built;
}

}  // namespace qmk
