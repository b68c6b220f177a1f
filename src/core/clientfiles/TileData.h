#pragma once
// tiledata.mul's item half: what the client says each item is (flags, the layer it is worn on) and its
// name. Both layouts: the older one (32-bit flags) and the current one (64-bit flags, from 3,188,736
// bytes on).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qmk {

namespace TileFlag {
inline constexpr std::uint32_t Weapon = 0x2;
inline constexpr std::uint32_t Wall = 0x10;
inline constexpr std::uint32_t Foliage = 0x20000;
inline constexpr std::uint32_t Container = 0x200000;
inline constexpr std::uint32_t Wearable = 0x400000;
inline constexpr std::uint32_t LightSource = 0x800000;
inline constexpr std::uint32_t Armor = 0x8000000;
inline constexpr std::uint32_t Roof = 0x10000000;
inline constexpr std::uint32_t Door = 0x20000000;
}  // namespace TileFlag

struct TileItem {
    std::uint32_t id = 0;
    std::uint32_t flags = 0;  // the low 32 bits, the same in both layouts
    std::uint8_t layer = 0;   // the quality byte: the layer a wearable is worn on
    std::string name;         // as stored, NUL padding removed
};

struct TileDataItems {
    std::vector<TileItem> items;  // every item entry, in id order
    std::string error;            // set when the length fits neither layout
};

TileDataItems ReadTileDataItems(std::span<const std::uint8_t> bytes);

// The singular of a name with the client's plural markup: "%s%" and "%es%" dropped, "%ves/f%" giving "f".
std::string SingularName(std::string_view name);

}  // namespace qmk
