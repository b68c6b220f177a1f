/*
 * Lists the item template fields in ItemTemplateRecord order. Each entry pairs the display name,
 * the file key and a pointer to the record member. The reader sets a property by finding its entry
 * through ItemTemplateFieldOf and then assigning through that member pointer. Display code can
 * walk the same array to list every field in order.
 */
#include <unordered_map>

#include "templates/ItemTemplateRecord.h"

namespace qmk {

// The entries follow record order, and there are as many as kItemTemplateFieldCount. ItemNumber
// has no key, so the lookup leaves it out and only the header line can set it.
const std::array<ItemTemplateField, kItemTemplateFieldCount> kItemTemplateFields{{
    {"Name", "NAME", &ItemTemplateRecord::Name},
    {"ItemNumber", nullptr, &ItemTemplateRecord::ItemNumber},
    {"Facing", "FACING", &ItemTemplateRecord::Facing},
    {"Color", "COLOR", &ItemTemplateRecord::Color},
    {"Graphic", "GRAPHIC", &ItemTemplateRecord::Graphic},
    {"Movable", "MOVABLE", &ItemTemplateRecord::Movable},
    {"Newbie", "NEWBIE", &ItemTemplateRecord::Newbie},
    {"Weight", "WEIGHT", &ItemTemplateRecord::Weight},
    {"VendorSellsFor", "VENDORSELLSFOR", &ItemTemplateRecord::VendorSellsFor},
    {"VendorBuysFor", "VENDORBUYSFOR", &ItemTemplateRecord::VendorBuysFor},
    {"Invisible", "INVISIBLE", &ItemTemplateRecord::Invisible},
    {"SaveOnExit", "SAVEONEXIT", &ItemTemplateRecord::SaveOnExit},
    {"Script", "SCRIPT", &ItemTemplateRecord::Script},
    {"Desc", "DESC", &ItemTemplateRecord::Desc},
    {"MinX", "MINX", &ItemTemplateRecord::MinX},
    {"MinY", "MINY", &ItemTemplateRecord::MinY},
    {"MaxX", "MAXX", &ItemTemplateRecord::MaxX},
    {"MaxY", "MAXY", &ItemTemplateRecord::MaxY},
    {"WalkOnScript", "WALKONSCRIPT", &ItemTemplateRecord::WalkOnScript},
    {"ControlScript", "CONTROLSCRIPT", &ItemTemplateRecord::ControlScript},
    {"DestroyScript", "DESTROYSCRIPT", &ItemTemplateRecord::DestroyScript},
    {"CreateScript", "CREATESCRIPT", &ItemTemplateRecord::CreateScript},
    {"Gump", "GUMP", &ItemTemplateRecord::Gump},
    {"RequiresAttention", "REQUIRESATTENTION", &ItemTemplateRecord::RequiresAttention},
}};

const ItemTemplateField* ItemTemplateFieldOf(std::string_view upperKey) {
    // The map is built once, on the first call. Its string_view keys and its entry pointers refer
    // to string literals and to this static array, so both stay valid for the whole run.
    static const auto map = [] {
        std::unordered_map<std::string_view, const ItemTemplateField*> keys;
        for (const ItemTemplateField& field : kItemTemplateFields)
            if (field.key) keys[field.key] = &field;
        return keys;
    }();
    const auto found = map.find(upperKey);
    // An unknown key gives nullptr. The reader then keeps the line as an unknown line.
    return found == map.end() ? nullptr : found->second;
}

}  // namespace qmk
