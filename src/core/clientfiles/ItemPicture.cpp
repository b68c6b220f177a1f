/*
 * Decodes one art record into a Canvas. It reads a header, then a table of row starts, then for
 * each row a series of (offset, length) runs of 16-bit colours, centring the picture in the
 * canvas. DrawItemPicture and RenderItemPicture wrap this by clearing the box, finding the record
 * for an item number and turning open failures into a message.
 */
#include "clientfiles/ItemPicture.h"

#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ScaleColor.h"

namespace qmk {

namespace {

// A cursor over the record that refuses to read past its end.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // Seeking exactly to the end is allowed; the next u16 then fails. Because of this at_ never
    // passes the size, and the subtraction in u16 cannot wrap.
    bool seek(std::uint64_t at) {
        if (at > bytes_.size()) return false;
        at_ = at;
        return true;
    }
    bool u16(std::uint16_t& value) {
        if (bytes_.size() - at_ < 2) return false;
        value = U16At(bytes_, static_cast<std::size_t>(at_));
        at_ += 2;
        return true;
    }
    std::uint64_t position() const { return at_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::uint64_t at_ = 0;
};

}  // namespace

PictureOutcome DrawArtRecord(Canvas& canvas, std::span<const std::uint8_t> record) {
    RecordReader in(record);
    std::uint16_t a = 0, b = 0, width = 0, height = 0;
    if (!in.u16(a) || !in.u16(b)) return PictureOutcome::Truncated;
    // These two header values mean nothing is drawn, and this is reported as NoPicture, not as an
    // error.
    if (a == 0 || b == 0xFFFF) return PictureOutcome::NoPicture;
    if (!in.u16(width) || !in.u16(height)) return PictureOutcome::Truncated;
    if (height == 0) return PictureOutcome::NoPicture;
    if (height > kMaxArtRows) return PictureOutcome::TooTall;

    // The fixed table is safe to fill because height was checked against kMaxArtRows just above.
    std::uint16_t lineStart[kMaxArtRows];
    for (int row = 0; row < height; ++row)
        if (!in.u16(lineStart[row])) return PictureOutcome::Truncated;
    // Row starts count 16-bit words from the end of the table, hence the 2u * lineStart[row] byte
    // offsets.
    const std::uint64_t base = in.position();

    // Integer division truncates toward zero, so a picture wider than the box starts left of it.
    const int x0 = (canvas.width - width) / 2;
    const int y0 = (canvas.height - height) / 2;

    if (!in.seek(base + 2u * lineStart[0])) return PictureOutcome::Truncated;
    int row = 0;
    std::int64_t x = 0;
    while (row < height) {
        std::uint16_t offset = 0, length = 0;
        if (!in.u16(offset) || !in.u16(length)) return PictureOutcome::Truncated;
        // Both values are promoted to int before adding, so the sum cannot wrap. A run reaching
        // 2048 stops everything, and the rows already drawn stay.
        if (offset + length >= kRunLimit) return PictureOutcome::RunLimit;
        // A (0, 0) run ends the row: x goes back to 0 and reading jumps to the next row's start,
        // not to the byte after this run.
        if (offset + length == 0) {
            x = 0;
            ++row;
            if (row < height && !in.seek(base + 2u * lineStart[row])) return PictureOutcome::Truncated;
            continue;
        }
        x += offset;
        for (int i = 0; i < length; ++i) {
            std::uint16_t colour = 0;
            if (!in.u16(colour)) return PictureOutcome::Truncated;
            canvas.set(x0 + x + i, y0 + row, ScaleColor(colour));
        }
        x += length;
    }
    return PictureOutcome::Drawn;
}

PictureOutcome DrawItemPicture(Canvas& canvas, ArtSource* source, std::int64_t itemNumber, Rgb24 background) {
    canvas.clear(background);
    if (!source) return PictureOutcome::NoPicture;
    // Item numbers are shifted by kFirstItemArtEntry into art entry numbers; a missing entry is
    // NoPicture with the box already cleared.
    const auto record = source->record(itemNumber + kFirstItemArtEntry);
    if (!record) return PictureOutcome::NoPicture;
    const PictureOutcome outcome = DrawArtRecord(canvas, *record);
    // A refused picture leaves the box cleared, not half drawn.
    if (outcome == PictureOutcome::TooTall) canvas.clear(background);
    return outcome;
}

PictureResult RenderItemPicture(const std::string& uoDirectory, std::int64_t itemNumber, Rgb24 background,
                                Canvas& canvas) {
    canvas = Canvas(kItemPictureWidth, kItemPictureHeight, background);
    PictureResult result;
    std::string error;
    // Only a non-empty `error` counts as OpenError. A nullptr source with no message falls through
    // to DrawItemPicture, which returns NoPicture.
    std::unique_ptr<ArtSource> source = OpenArtSource(uoDirectory.substr(0, 80), &error);
    if (!error.empty()) {
        result.outcome = PictureOutcome::OpenError;
        result.message = error;
        return result;
    }
    result.outcome = DrawItemPicture(canvas, source.get(), itemNumber, background);
    return result;
}

}  // namespace qmk
