#pragma once
// Travel by the radar map: the tile under the pointer with the altitude a game master lands on there,
// and the command that takes them to it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clientfiles/ClientDirectory.h"

namespace qmk {

struct MapTile {
    int x = 0;
    int y = 0;
    int z = 0;  // the highest surface: the land, or a static standing on it
};

// Keeps one facet's map and statics open while the pointer moves over the radar, so a move does not
// reopen files. Opens them at the first question; a client without them answers nothing.
class MapProbe {
public:
    MapProbe(std::string directory, int facet) : directory_(std::move(directory)), facet_(facet) {}
    std::optional<MapTile> tileAt(int x, int y);

private:
    std::string directory_;
    int facet_;
    bool opened_ = false;
    RadarSources sources_;
};

// What the Goto button types for a location at (x, y, z), after the command character.
std::vector<std::string> GotoPieces(const MapTile& tile);

// "X, Y, Z" for the status bar.
std::string TileText(const MapTile& tile);

}  // namespace qmk
