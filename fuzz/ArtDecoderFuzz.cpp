// The art decoder on arbitrary record bytes, onto the item picture's box: it must stop inside the record
// whatever the header, line table and runs say.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "clientfiles/ItemPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::Canvas canvas(qmk::kItemPictureWidth, qmk::kItemPictureHeight, 0xABCDEF);
    qmk::DrawArtRecord(canvas, std::span<const std::uint8_t>(data, size));
    if (canvas.rgb.size() != static_cast<std::size_t>(qmk::kItemPictureWidth) * qmk::kItemPictureHeight * 3) std::abort();
    return 0;
}
