#pragma once
// staidxN.mul + staticsN.mul: the static items (walls, trees, buildings) of each 8 x 8 map block.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "clientfiles/ByteSource.h"
#include "clientfiles/Facets.h"

namespace qmk {

struct StaticTile {
    std::uint16_t id;
    std::uint8_t x;  // 0-7 within the block
    std::uint8_t y;
    std::int8_t z;
};

class StaticsSource {
public:
    // Both files of one facet; blocks are ordered like the map's.
    StaticsSource(std::unique_ptr<ByteSource> index, std::unique_ptr<ByteSource> data, MapGeometry geometry)
        : index_(std::move(index)), data_(std::move(data)), geometry_(geometry) {}

    // The statics of block (bx, by), in file order. Empty for a block without statics, and for one whose
    // index entry is missing or points past staticsN.mul: a damaged index costs the statics, not the map.
    std::vector<StaticTile> block(int bx, int by);
    // The statics of `count` blocks of one column from (bx, by), the same as `count` calls of block(),
    // read with one index read and, when the blocks' statics lie close together, one data read.
    std::vector<std::vector<StaticTile>> column(int bx, int by, int count);

private:
    std::unique_ptr<ByteSource> index_;
    std::unique_ptr<ByteSource> data_;
    MapGeometry geometry_;
};

// What a radar cell shows of its statics: the one with the highest z at or above the land (the later
// one of equal height, drawn over the earlier by the client), or nullptr when none is.
const StaticTile* TopStaticAt(const std::vector<StaticTile>& statics, int cx, int cy, int landZ);

// The highest static of each cell of a block (index cy * 8 + cx; the later of equal height), in one pass.
// It shows on the radar exactly when its z is at or above the land's, as TopStaticAt says.
std::array<const StaticTile*, 64> HighestStatics(const std::vector<StaticTile>& statics);

}  // namespace qmk
