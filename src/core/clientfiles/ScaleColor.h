#pragma once
// The client's 15-bit colours (bits 14-10 red, 9-5 green, 4-0 blue; bit 15 means nothing here) widened
// to 24 bits, each channel v*255/31 rounded down.
#include <cstdint>

#include "clientfiles/Canvas.h"

namespace qmk {

constexpr Rgb24 ScaleColor(std::uint16_t value) {
    const auto widen = [](unsigned channel) { return channel * 255u / 31u; };
    return widen((value >> 10) & 0x1F) | (widen((value >> 5) & 0x1F) << 8) | (widen(value & 0x1F) << 16);
}

}  // namespace qmk
