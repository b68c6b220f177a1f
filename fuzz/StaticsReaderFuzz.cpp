// The statics reader on an arbitrary index and data file over a small map: every block's statics, read
// one by one and a column at once, must agree and lie inside the data file.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "clientfiles/StaticsSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t indexLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    const std::uint8_t* index = data + 2;
    const std::uint8_t* statics = index + indexLength;
    const std::size_t staticsLength = size - 2 - indexLength;
    const qmk::MapGeometry geometry{64, 64};  // 8 x 8 blocks
    qmk::StaticsSource source(std::make_unique<qmk::MemoryBytes>(index, indexLength),
                              std::make_unique<qmk::MemoryBytes>(statics, staticsLength), geometry);
    for (int bx = 0; bx < 8; ++bx) {
        const auto column = source.column(bx, 0, 8);
        if (column.size() != 8) std::abort();
        for (int by = 0; by < 8; ++by) {
            const auto one = source.block(bx, by);
            if (one.size() != column[static_cast<std::size_t>(by)].size()) std::abort();
            if (one.size() * 7 > staticsLength) std::abort();  // more statics than the data file holds
            const auto top = qmk::HighestStatics(one);
            for (const qmk::StaticTile* tile : top)
                if (tile && (tile->x > 7 || tile->y > 7)) std::abort();
        }
    }
    return 0;
}
