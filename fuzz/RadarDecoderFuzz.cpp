// The radar decoder on arbitrary map blocks, colour table and statics. The input is cut in three: a
// small set of map blocks that repeats over a full-size map (so every window is drawn from fuzzed
// cells), a colour table, and a statics index with its data.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "clientfiles/RadarMap.h"

namespace {

class RepeatingMap final : public qmk::MapSource {
public:
    explicit RepeatingMap(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    qmk::MapGeometry geometry() const override { return {qmk::kRadarWidth + 64, 1448}; }
    bool block(int bx, int by, qmk::MapBlock& out) override {
        const std::size_t blocks = bytes_.size() / qmk::kMapBlockBytes;
        if (blocks == 0) return false;
        const std::size_t b = (static_cast<std::size_t>(bx) * 181 + static_cast<std::size_t>(by)) % (blocks + 1);
        if (b == blocks) return false;  // some blocks fail to read
        std::memcpy(out.data(), bytes_.data() + b * qmk::kMapBlockBytes, out.size());
        return true;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const std::size_t mapLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 8);
    const std::size_t colourLength = std::min<std::size_t>(data[2] | (data[3] << 8), size - 8 - mapLength);
    const std::size_t indexLength = std::min<std::size_t>(data[4] | (data[5] << 8), size - 8 - mapLength - colourLength);
    const int x = data[6] * 7, y = data[7] * 5;
    const std::uint8_t* at = data + 8;

    RepeatingMap map(std::vector<std::uint8_t>(at, at + mapLength));
    at += mapLength;
    std::vector<std::uint16_t> entries(colourLength / 2);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<std::uint16_t>(at[2 * i] | (at[2 * i + 1] << 8));
    const qmk::RadarColors colours(std::move(entries));
    at += colourLength;
    auto index = std::make_unique<qmk::MemoryBytes>(at, indexLength);
    at += indexLength;
    auto statics = std::make_unique<qmk::MemoryBytes>(at, static_cast<std::size_t>(data + size - at));
    qmk::StaticsSource staticsSource(std::move(index), std::move(statics), map.geometry());

    qmk::Canvas canvas(qmk::kRadarWidth, qmk::kRadarHeight, 0);
    const qmk::RadarResult result = qmk::DrawRadar(canvas, map, colours, &staticsSource, x, y);
    if (result.outcome == qmk::RadarResult::Outcome::Drawn && canvas.at(160, 100) != qmk::kWhite) std::abort();
    qmk::SurfaceZ(map, &staticsSource, x, y);
    return 0;
}
