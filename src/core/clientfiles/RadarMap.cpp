/*
 * Draws the radar: DrawRadar clamps the location, reads the map one column of blocks at a time
 * together with those blocks' statics, colours each cell from the radar table, and then draws the
 * centre marker. RenderRadarMap turns the location texts into numbers, opens the facet's sources
 * and calls DrawRadar. SurfaceZ reads one block to find a single tile's height. The result's
 * origin is set before any cell is drawn, so a failed draw still tells where its pixels lie.
 */
#include "clientfiles/RadarMap.h"

#include <algorithm>
#include <array>

#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ScaleColor.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

namespace {

constexpr int kCentreX = kRadarWidth / 2;   // 160
constexpr int kCentreY = kRadarHeight / 2;  // 100
constexpr int kBlockColumns = kRadarWidth / 8;
constexpr int kBlockRows = kRadarHeight / 8;

void DrawMarker(Canvas& canvas) {
    canvas.set(kCentreX, kCentreY, kWhite);
    for (int k = 1; k <= 4; ++k) {
        canvas.set(kCentreX + k, kCentreY + k, kWhite);
        canvas.set(kCentreX + k, kCentreY - k, kWhite);
        canvas.set(kCentreX - k, kCentreY + k, kWhite);
        canvas.set(kCentreX - k, kCentreY - k, kWhite);
    }
}

RadarResult Failure(RadarResult result, std::string message) {
    result.outcome = RadarResult::Outcome::Failed;
    result.message = std::move(message);
    return result;
}

}  // namespace

RadarResult DrawRadar(Canvas& canvas, MapSource& map, const RadarColors& colours, StaticsSource* source, int x, int y) {
    // Only a canvas of another size is replaced; one of the right size keeps its old pixels
    // wherever a failed draw stops short.
    if (canvas.width != kRadarWidth || canvas.height != kRadarHeight) canvas = Canvas(kRadarWidth, kRadarHeight, 0);
    const MapGeometry geometry = map.geometry();
    // The window stays inside the map; on a map narrower than the window the lower bound wins and the
    // blocks past the edge fail to read.
    x = std::max(kCentreX, std::min(x, geometry.width - kCentreX - 1));
    y = std::max(kCentreY, std::min(y, geometry.height - kCentreY - 1));
    // Rounded down to a whole block. With x = 1003, bx0 = (1003 - 160) / 8 = 105 and originX =
    // 840, so the location falls on pixel 163 while the marker stays at pixel 160.
    const int bx0 = (x - kCentreX) / 8;
    const int by0 = (y - kCentreY) / 8;

    RadarResult result;
    result.originX = bx0 * 8;
    result.originY = by0 * 8;
    result.started = true;
    // Reused for every column; map.column fills it, or else the block-by-block reads below do.
    std::array<MapBlock, kBlockRows> column{};
    for (int i = 0; i < kBlockColumns; ++i) {
        // A column that cannot be read at once is read block by block, so that the blocks before a
        // failing one are still drawn.
        const bool whole = map.column(bx0 + i, by0, column);
        // Without a statics file, each block gets an empty list, so the indexing below stays valid
        // and only land is drawn.
        const auto statics = source ? source->column(bx0 + i, by0, kBlockRows) : std::vector<std::vector<StaticTile>>(kBlockRows);
        for (int j = 0; j < kBlockRows; ++j) {
            MapBlock& block = column[static_cast<std::size_t>(j)];
            // Returns at the first unreadable block, with started and the origin already set.
            if (!whole && !map.block(bx0 + i, by0 + j, block)) return Failure(result, kStreamReadError);
            const auto highest = HighestStatics(statics[static_cast<std::size_t>(j)]);
            for (int cx = 0; cx < 8; ++cx) {
                for (int cy = 0; cy < 8; ++cy) {
                    const LandCell land = CellOf(block, cx, cy);
                    std::optional<std::uint16_t> colour;
                    // HighestStatics' top per cell, compared with the land's z, gives what
                    // TopStaticAt would give without scanning the list once per cell.
                    if (const StaticTile* top = highest[static_cast<std::size_t>(cy) * 8 + cx]; top && top->z >= land.z)
                        colour = colours.at(kStaticColorBase + top->id);
                    // A static beyond the table (an old radarcol with a new art set) shows its land.
                    if (!colour) colour = colours.at(land.tile & 0x3FFFu);
                    // The 0x3FFF mask keeps the land entry below kStaticColorBase. Only a table
                    // too short for the land entry ends the draw.
                    if (!colour) return Failure(result, kStreamReadError);
                    canvas.set(i * 8 + cx, j * 8 + cy, ScaleColor(*colour));
                }
            }
        }
    }
    // Drawn after every cell so no cell covers it: the centre pixel plus four diagonal steps each
    // way, a 9 x 9 X.
    DrawMarker(canvas);
    result.outcome = RadarResult::Outcome::Drawn;
    return result;
}

RadarResult RenderRadarMap(const std::string& uoDirectory, int facet, std::string_view xText, std::string_view yText,
                           Canvas& canvas) {
    const int x = StrToIntOrZero(TrimBoth(xText));
    // With no location, the default NotDrawn result is returned and the canvas is left untouched.
    if (x <= 0) return {};
    std::string error;
    RadarSources sources = OpenRadarSources(uoDirectory, facet, &error);
    // started stays false because the canvas was never touched.
    if (!sources.map) return Failure({}, error);
    return DrawRadar(canvas, *sources.map, sources.colours, sources.statics.get(), x, StrToIntOrZero(yText));
}

std::optional<int> SurfaceZ(MapSource& map, StaticsSource* statics, int x, int y) {
    // Rejected before dividing, because / and % round toward zero: x = -1 would give block 0 and
    // cell -1.
    if (x < 0 || y < 0) return std::nullopt;
    MapBlock block{};
    if (!map.block(x / 8, y / 8, block)) return std::nullopt;
    const int cx = x % 8, cy = y % 8;
    int z = CellOf(block, cx, cy).z;
    if (statics) {
        const std::vector<StaticTile> tiles = statics->block(x / 8, y / 8);
        // Only a static at or above the land raises z, and the highest such static wins.
        if (const StaticTile* top = TopStaticAt(tiles, cx, cy, z)) z = top->z;
    }
    return z;
}

}  // namespace qmk
