#include "clientfiles/ArtSource.h"

#include <algorithm>
#include <array>

namespace qmk {

std::optional<std::vector<std::uint8_t>> MulArtSource::record(std::int64_t entry) {
    if (entry < 0) return std::nullopt;
    std::array<std::uint8_t, 12> raw{};
    if (!index_->read(static_cast<std::uint64_t>(entry) * 12, raw)) return std::nullopt;
    const auto lookup = static_cast<std::int32_t>(U32At(raw, 0));
    const auto length = static_cast<std::int32_t>(U32At(raw, 4));
    if (lookup < 0 || length <= 0) return std::nullopt;
    const auto offset = static_cast<std::uint64_t>(lookup);
    if (offset >= data_->size()) return std::nullopt;
    // A length running past the end of art.mul leaves the record cut short; the decoder stops where the
    // bytes stop.
    const std::uint64_t available = std::min({static_cast<std::uint64_t>(length), data_->size() - offset, kArtRecordLimit});
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(available));
    if (!data_->read(offset, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace qmk
