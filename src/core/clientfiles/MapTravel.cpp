/*
 * Answers which tile, at which surface height, lies under the radar pointer, and formats it for
 * the Goto command and the status bar.
 */
#include "clientfiles/MapTravel.h"

#include "clientfiles/RadarMap.h"

namespace qmk {

std::optional<MapTile> MapProbe::tileAt(int x, int y) {
    if (!opened_) {
        // Set before the attempt, so a failed open is not retried on later moves, and its message
        // is discarded.
        opened_ = true;
        std::string error;
        sources_ = OpenRadarSources(directory_, facet_, &error);
    }
    if (!sources_.map) return std::nullopt;
    // Statics may be nullptr, in which case the height is taken from the map alone.
    const auto z = SurfaceZ(*sources_.map, sources_.statics.get(), x, y);
    if (!z) return std::nullopt;
    return MapTile{x, y, *z};
}

// Separate pieces, so the caller can put the command character in front and join them.
std::vector<std::string> GotoPieces(const MapTile& tile) {
    return {"goxyz ", std::to_string(tile.x), " ", std::to_string(tile.y), " ", std::to_string(tile.z)};
}

std::string TileText(const MapTile& tile) {
    return std::to_string(tile.x) + ", " + std::to_string(tile.y) + ", " + std::to_string(tile.z);
}

}  // namespace qmk
