/*
 * Holds the fixed table of the six facets and turns a map file's length into its width and height.
 * A known width is tried first; failing that, any whole number of block columns is accepted.
 */
#include "clientfiles/Facets.h"

#include <algorithm>

namespace qmk {

namespace {

constexpr Facet kFacets[kFacetCount] = {
    {"Felucca", 0, -1, 4096, {7168, 6144}},
    {"Trammel", 1, 0, 4096, {7168, 6144}},
    {"Ilshenar", 2, -1, 1600, {2304, 0}},
    {"Malas", 3, -1, 2048, {2560, 0}},
    {"Tokuno", 4, -1, 1448, {1448, 0}},
    {"Ter Mur", 5, -1, 4096, {1280, 0}},
};

// The radar window is 40 block columns wide.
constexpr int kMinimumBlockColumns = 40;

}  // namespace

// Out-of-range facets clamp instead of failing: -3 gives Felucca and 9 gives Ter Mur.
const Facet& FacetAt(int facet) { return kFacets[std::clamp(facet, 0, kFacetCount - 1)]; }

std::optional<MapGeometry> MapGeometryFor(int mapNumber, std::uint64_t lengthBytes) {
    if (mapNumber < 0 || mapNumber >= kFacetCount) return std::nullopt;
    const Facet& facet = kFacets[mapNumber];
    // Example: Felucca at width 7168 has 896 block columns × 512 block rows = 458752 blocks;
    // 458753 is also accepted for one spare trailing block.
    const std::uint64_t blocks = lengthBytes / kMapBlockBytes;
    const std::uint64_t blockRows = static_cast<std::uint64_t>(facet.height / 8);
    for (int width : facet.widths) {
        if (width == 0) continue;
        const std::uint64_t expected = static_cast<std::uint64_t>(width / 8) * blockRows;
        if (blocks == expected || blocks == expected + 1) return MapGeometry{width, facet.height};
    }
    // Custom maps must be whole blocks with at most one spare. Example: Ilshenar (200 block rows)
    // with 60000 blocks gives 300 columns, so width 2400.
    if (lengthBytes % kMapBlockBytes != 0 || blocks % blockRows > 1) return std::nullopt;
    const std::uint64_t columns = blocks / blockRows;
    if (columns < kMinimumBlockColumns || columns > 0xFFFF) return std::nullopt;
    return MapGeometry{static_cast<int>(columns * 8), facet.height};
}

}  // namespace qmk
