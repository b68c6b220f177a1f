#pragma once
// The item picture of the Item Creation tab: one art record drawn centred in a 135 x 202 box.
#include <cstdint>
#include <span>
#include <string>

#include "clientfiles/ArtSource.h"
#include "clientfiles/Canvas.h"

namespace qmk {

inline constexpr int kItemPictureWidth = 135;
inline constexpr int kItemPictureHeight = 202;
// Rows beyond this are refused: no client picture is that tall, so the record is corrupt.
inline constexpr int kMaxArtRows = 1024;
// A run whose x offset plus length reaches this ends the whole picture.
inline constexpr int kRunLimit = 2048;

enum class PictureOutcome {
    Drawn,       // every row drawn
    NoPicture,   // no directory, no files, no entry, or a header that says "nothing to draw"
    TooTall,     // more rows than kMaxArtRows: refused, box left cleared
    RunLimit,    // a run reached kRunLimit: the rows before it stay
    Truncated,   // the record ends before its rows do: what was drawn stays
    OpenError,   // a file is there but cannot be opened; `message` says which
};

struct PictureResult {
    PictureOutcome outcome = PictureOutcome::NoPicture;
    std::string message;  // only for OpenError: "Cannot open file <path>"
};

// Draws one art record onto the canvas, centred, over whatever the canvas holds.
PictureOutcome DrawArtRecord(Canvas& canvas, std::span<const std::uint8_t> record);

// Clears the canvas to `background` and draws item `itemNumber` from `source` (nullptr: cleared only).
PictureOutcome DrawItemPicture(Canvas& canvas, ArtSource* source, std::int64_t itemNumber, Rgb24 background);

// What the tool does for RenderID: a fresh 135 x 202 canvas from the client in `uoDirectory` (its text
// cut to 80 characters first, as the setting is stored).
PictureResult RenderItemPicture(const std::string& uoDirectory, std::int64_t itemNumber, Rgb24 background,
                                Canvas& canvas);

}  // namespace qmk
