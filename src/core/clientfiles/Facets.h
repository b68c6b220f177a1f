#pragma once
// The client's facets (map0 ... map5): their names, files and sizes in tiles.
#include <cstdint>
#include <optional>
#include <string>

namespace qmk {

inline constexpr int kFacetCount = 6;
inline constexpr std::uint64_t kMapBlockBytes = 196;  // u32 header + 64 cells of {u16 land id, i8 z}

struct Facet {
    const char* name;      // as the Facet choice shows it
    int mapNumber;         // N of mapN.mul
    int fallbackMap;       // map read when the client has no mapN (Trammel shares Felucca's): -1 none
    int height;            // tiles
    int widths[2];         // known widths in tiles, 0 = unused
};

const Facet& FacetAt(int facet);  // facet clamped to 0 ... 5

struct MapGeometry {
    int width = 0;   // tiles
    int height = 0;  // tiles
    int blockColumns() const { return width / 8; }
    int blockRows() const { return height / 8; }
    // Where block (bx, by) is in the files' column-by-column order (bx * blockRows + by), when it and the
    // `count - 1` blocks below it lie inside the map.
    std::optional<std::uint64_t> blockIndex(int bx, int by, std::int64_t count = 1) const {
        if (bx < 0 || by < 0 || bx >= blockColumns() || by + count > blockRows()) return std::nullopt;
        return static_cast<std::uint64_t>(bx) * static_cast<std::uint64_t>(blockRows()) + static_cast<std::uint64_t>(by);
    }
};

// The map's size from its length in bytes: a known size of the facet (with one spare block allowed at
// the end), else any whole number of the facet's block columns wide enough for the radar window
// (shards with custom maps). std::nullopt when the length fits neither.
std::optional<MapGeometry> MapGeometryFor(int mapNumber, std::uint64_t lengthBytes);

}  // namespace qmk
