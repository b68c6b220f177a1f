#include "clientfiles/RadarColors.h"

#include <algorithm>

namespace qmk {

namespace {
// Far above any client's table (0x14000 entries); a bigger file is not a colour table.
constexpr std::uint64_t kLargestTableBytes = 4u << 20;
}  // namespace

bool RadarColors::load(ByteSource& bytes) {
    const std::uint64_t size = std::min(bytes.size(), kLargestTableBytes) & ~std::uint64_t{1};
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(size));
    if (!bytes.read(0, raw)) return false;
    entries_.resize(raw.size() / 2);
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i] = U16At(raw, i * 2);
    return true;
}

}  // namespace qmk
