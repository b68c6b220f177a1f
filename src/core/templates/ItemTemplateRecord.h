#pragma once
// One item template of the server's itemdesc.cfg as the viewer shows it: its number from the header line
// and 23 properties, each the text that stood in the file (at most 80 bytes).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qmk {

struct ItemTemplateRecord {
    std::string Name;
    std::string ItemNumber;
    std::string Facing;
    std::string Color;
    std::string Graphic;
    std::string Movable;
    std::string Newbie;
    std::string Weight;
    std::string VendorSellsFor;
    std::string VendorBuysFor;
    std::string Invisible;
    std::string SaveOnExit;
    std::string Script;
    std::string Desc;
    std::string MinX;
    std::string MinY;
    std::string MaxX;
    std::string MaxY;
    std::string WalkOnScript;
    std::string ControlScript;
    std::string DestroyScript;
    std::string CreateScript;
    std::string Gump;
    std::string RequiresAttention;
};

struct ItemTemplateField {
    const char* name;  // "VendorSellsFor"
    const char* key;   // "VENDORSELLSFOR"; nullptr for ItemNumber, which comes from the header line
    std::string ItemTemplateRecord::*member;
};
inline constexpr std::size_t kItemTemplateFieldCount = 24;
// Every field in record order.
extern const std::array<ItemTemplateField, kItemTemplateFieldCount> kItemTemplateFields;

// The field an upper-cased property key sets, or nullptr.
const ItemTemplateField* ItemTemplateFieldOf(std::string_view upperKey);

}  // namespace qmk
