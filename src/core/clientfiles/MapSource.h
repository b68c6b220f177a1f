#pragma once
// Where map blocks come from: 8 x 8 cells of land, whichever file form the client ships.
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "clientfiles/ByteSource.h"
#include "clientfiles/Facets.h"

namespace qmk {

using MapBlock = std::array<std::uint8_t, kMapBlockBytes>;

struct LandCell {
    std::uint16_t tile;  // land tile id (the radar colour is entry tile & 0x3FFF)
    std::int8_t z;
};

inline LandCell CellOf(const MapBlock& block, int cx, int cy) {
    const std::size_t at = 4 + static_cast<std::size_t>(cy * 8 + cx) * 3;
    return {static_cast<std::uint16_t>(block[at] | (block[at + 1] << 8)), static_cast<std::int8_t>(block[at + 2])};
}

class MapSource {
public:
    virtual ~MapSource() = default;
    virtual MapGeometry geometry() const = 0;
    // Block (bx, by); false when it lies outside the map or its bytes cannot be read.
    virtual bool block(int bx, int by, MapBlock& out) = 0;
    // Blocks (bx, by) ... (bx, by + out.size() - 1) of one block column, all or nothing. Sources whose
    // column lies together in a file read it at once: the radar reads 40 columns, not 1000 blocks.
    virtual bool column(int bx, int by, std::span<MapBlock> out);
};

// mapN.mul: blocks column by column, bx * blockRows + by.
class MulMapSource final : public MapSource {
public:
    MulMapSource(std::unique_ptr<ByteSource> bytes, MapGeometry geometry)
        : bytes_(std::move(bytes)), geometry_(geometry) {}
    MapGeometry geometry() const override { return geometry_; }
    bool block(int bx, int by, MapBlock& out) override;
    bool column(int bx, int by, std::span<MapBlock> out) override;

private:
    std::unique_ptr<ByteSource> bytes_;
    MapGeometry geometry_;
};

}  // namespace qmk
