#include "clientfiles/MapSource.h"

namespace qmk {

bool MulMapSource::block(int bx, int by, MapBlock& out) {
    if (bx < 0 || by < 0 || bx >= geometry_.blockColumns() || by >= geometry_.blockRows()) return false;
    const std::uint64_t index = static_cast<std::uint64_t>(bx) * geometry_.blockRows() + by;
    return bytes_->read(index * kMapBlockBytes, out);
}

}  // namespace qmk
