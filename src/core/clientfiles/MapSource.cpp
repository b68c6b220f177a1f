/*
 * Reads map blocks. The base column reads one block at a time through block(). The .mul source
 * stores blocks column by column, so it instead fetches a whole run of a block column in a single
 * bounds-checked read.
 */
#include "clientfiles/MapSource.h"

namespace qmk {

// Stops at the first block that fails, returning false.
bool MapSource::column(int bx, int by, std::span<MapBlock> out) {
    for (std::size_t j = 0; j < out.size(); ++j)
        if (!block(bx, by + static_cast<int>(j), out[j])) return false;
    return true;
}

bool MulMapSource::block(int bx, int by, MapBlock& out) { return column(bx, by, std::span(&out, 1)); }

// Example: bx 2, by 10 with 512 block rows gives index 1034, so the read starts at byte 1034 × 196
// = 202664.
bool MulMapSource::column(int bx, int by, std::span<MapBlock> out) {
    const auto index = geometry_.blockIndex(bx, by, static_cast<std::int64_t>(out.size()));
    if (!index) return false;
    static_assert(sizeof(MapBlock) == kMapBlockBytes);
    return bytes_->read(*index * kMapBlockBytes,
                        std::span(reinterpret_cast<std::uint8_t*>(out.data()), out.size() * kMapBlockBytes));
}

}  // namespace qmk
