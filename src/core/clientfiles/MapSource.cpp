#include "clientfiles/MapSource.h"

namespace qmk {

bool MapSource::column(int bx, int by, std::span<MapBlock> out) {
    for (std::size_t j = 0; j < out.size(); ++j)
        if (!block(bx, by + static_cast<int>(j), out[j])) return false;
    return true;
}

bool MulMapSource::block(int bx, int by, MapBlock& out) {
    if (bx < 0 || by < 0 || bx >= geometry_.blockColumns() || by >= geometry_.blockRows()) return false;
    const std::uint64_t index = static_cast<std::uint64_t>(bx) * geometry_.blockRows() + by;
    return bytes_->read(index * kMapBlockBytes, out);
}


bool MulMapSource::column(int bx, int by, std::span<MapBlock> out) {
    if (bx < 0 || by < 0 || bx >= geometry_.blockColumns() || by + static_cast<std::int64_t>(out.size()) > geometry_.blockRows())
        return false;
    const std::uint64_t index = static_cast<std::uint64_t>(bx) * geometry_.blockRows() + by;
    static_assert(sizeof(MapBlock) == kMapBlockBytes);
    return bytes_->read(index * kMapBlockBytes,
                        std::span(reinterpret_cast<std::uint8_t*>(out.data()), out.size() * kMapBlockBytes));
}

}  // namespace qmk
