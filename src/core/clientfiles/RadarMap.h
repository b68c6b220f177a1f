#pragma once
// The radar map of the Traveling tab: 40 x 25 map blocks around a location, one pixel per cell, with a
// white X on the centre.
#include <optional>
#include <string>
#include <string_view>

#include "clientfiles/Canvas.h"
#include "clientfiles/MapSource.h"
#include "clientfiles/RadarColors.h"
#include "clientfiles/StaticsSource.h"

namespace qmk {

inline constexpr int kRadarWidth = 320;
inline constexpr int kRadarHeight = 200;
inline constexpr const char* kStreamReadError = "Stream read error";

struct RadarResult {
    enum class Outcome {
        NotDrawn,   // no location chosen (X empty, not a number, 0 or less): the picture stays
        Drawn,
        Failed,     // `message` says why; cells drawn before a read failed stay
    };
    Outcome outcome = Outcome::NotDrawn;
    std::string message;
    // The world tile shown at pixel (0, 0), valid once drawing started: pixel (px, py) is tile
    // (originX + px, originY + py).
    int originX = 0;
    int originY = 0;
    bool started = false;  // the canvas was touched (false when a file failed to open)
};

// Draws the window around (x, y) onto a 320 x 200 canvas (resized and blackened first if it has
// another size). x and y are clamped to keep the window inside the map.
RadarResult DrawRadar(Canvas& canvas, MapSource& map, const RadarColors& colours, StaticsSource* statics, int x, int y);

// What the tool does for DisplayMap: the location's texts as the catalogue holds them, the facet's
// files from `uoDirectory`.
RadarResult RenderRadarMap(const std::string& uoDirectory, int facet, std::string_view xText, std::string_view yText,
                           Canvas& canvas);

// The altitude of the highest surface at tile (x, y): the land's z or a static's z above it. std::nullopt
// outside the map or when its block cannot be read.
std::optional<int> SurfaceZ(MapSource& map, StaticsSource* statics, int x, int y);

}  // namespace qmk
