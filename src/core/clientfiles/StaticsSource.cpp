#include "clientfiles/StaticsSource.h"

#include <array>

namespace qmk {

namespace {
constexpr std::uint64_t kEntryBytes = 7;  // {u16 id, u8 x, u8 y, i8 z, u16 hue}
// A block holds at most a few hundred statics; a length beyond this is a damaged index.
constexpr std::uint64_t kLargestBlockBytes = 64u << 10;
}  // namespace

std::vector<StaticTile> StaticsSource::block(int bx, int by) {
    std::vector<StaticTile> tiles;
    if (bx < 0 || by < 0 || bx >= geometry_.blockColumns() || by >= geometry_.blockRows()) return tiles;
    const std::uint64_t index = static_cast<std::uint64_t>(bx) * geometry_.blockRows() + by;
    std::array<std::uint8_t, 12> entry{};
    if (!index_->read(index * 12, entry)) return tiles;
    const std::uint32_t offset = U32At(entry, 0);
    const auto length = static_cast<std::int32_t>(U32At(entry, 4));
    if (offset == 0xFFFFFFFFu || length <= 0) return tiles;
    const std::uint64_t bytes = static_cast<std::uint64_t>(length) / kEntryBytes * kEntryBytes;
    if (bytes == 0 || bytes > kLargestBlockBytes) return tiles;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(bytes));
    if (!data_->read(offset, raw)) return tiles;
    tiles.reserve(raw.size() / kEntryBytes);
    for (std::size_t at = 0; at < raw.size(); at += kEntryBytes)
        tiles.push_back({U16At(raw, at), raw[at + 2], raw[at + 3], static_cast<std::int8_t>(raw[at + 4])});
    return tiles;
}

const StaticTile* TopStaticAt(const std::vector<StaticTile>& statics, int cx, int cy, int landZ) {
    const StaticTile* top = nullptr;
    for (const StaticTile& tile : statics) {
        if (tile.x != cx || tile.y != cy || tile.z < landZ) continue;
        if (!top || tile.z >= top->z) top = &tile;
    }
    return top;
}

}  // namespace qmk
