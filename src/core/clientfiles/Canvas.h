#pragma once
// A picture as the client-file decoders draw it: RGB bytes, three per pixel, rows top to bottom with no
// padding (what QImage::Format_RGB888 shows directly). Pixels set outside it are dropped, as a drawing
// surface drops them.
#include <cstdint>
#include <vector>

namespace qmk {

// A 24-bit colour with red in the lowest byte, green in the middle byte and blue in the high byte.
using Rgb24 = std::uint32_t;

struct Canvas {
    Canvas() = default;
    Canvas(int w, int h, Rgb24 fill) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) { clear(fill); }

    void clear(Rgb24 colour) {
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) put(i, colour);
    }
    void set(std::int64_t x, std::int64_t y, Rgb24 colour) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        put((static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3, colour);
    }
    Rgb24 at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return rgb[i] | (rgb[i + 1] << 8) | (rgb[i + 2] << 16);
    }
    bool operator==(const Canvas&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

private:
    void put(std::size_t i, Rgb24 colour) {
        rgb[i] = static_cast<std::uint8_t>(colour);
        rgb[i + 1] = static_cast<std::uint8_t>(colour >> 8);
        rgb[i + 2] = static_cast<std::uint8_t>(colour >> 16);
    }
};

inline constexpr Rgb24 kWhite = 0xFFFFFF;

}  // namespace qmk
