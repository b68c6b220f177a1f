#pragma once
// radarcol.mul: one 15-bit colour per land tile (entry t) and per static item (entry 0x4000 + id).
#include <cstdint>
#include <optional>
#include <vector>

#include "clientfiles/ByteSource.h"

namespace qmk {

inline constexpr std::uint32_t kStaticColorBase = 0x4000;

class RadarColors {
public:
    RadarColors() = default;
    // The whole table (at most a few hundred kilobytes); false when the file cannot be read.
    bool load(ByteSource& bytes);
    explicit RadarColors(std::vector<std::uint16_t> entries) : entries_(std::move(entries)) {}

    // std::nullopt when the table is too short for the entry.
    std::optional<std::uint16_t> at(std::uint32_t entry) const {
        if (entry >= entries_.size()) return std::nullopt;
        return entries_[entry];
    }
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::uint16_t> entries_;
};

}  // namespace qmk
