#pragma once
// The name hash of .uop containers: lookup3's hashlittle2 over the ASCII bytes of the lower-case name,
// both seeds 0, as (b << 32) | c.
#include <cstdint>
#include <string_view>

namespace qmk {

std::uint64_t UopNameHash(std::string_view name);

}  // namespace qmk
