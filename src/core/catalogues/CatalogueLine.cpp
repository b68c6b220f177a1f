#include "catalogues/CatalogueLine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "text/TextHelpers.h"

namespace qmk {

namespace {

constexpr std::uint64_t kEightBlanks = 0x2020202020202020ull;

std::uint64_t EightBytes(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Trimming runs several times per item line, and an item's name column is mostly padding: skip blanks
// eight at a time, then byte by byte.
std::string_view TrimBlanks(const char* begin, const char* end) {
    while (end - begin >= 8 && EightBytes(begin) == kEightBlanks) begin += 8;
    while (begin < end && *begin == ' ') ++begin;
    while (end - begin >= 8 && EightBytes(end - 8) == kEightBlanks) end -= 8;
    while (end > begin && end[-1] == ' ') --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

}  // namespace

std::string_view TrimmedView(std::string_view text) {
    if (text.empty()) return {};
    const char* end = text.data() + text.size();
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) end = static_cast<const char*>(nul);
    return TrimBlanks(text.data(), end);
}

std::string_view LineBody(std::string_view line) {
    std::string_view trimmed = TrimmedView(line);
    trimmed.remove_prefix(std::min<std::size_t>(2, trimmed.size()));
    // No NUL is left to look for after the first trim.
    return TrimBlanks(trimmed.data(), trimmed.data() + trimmed.size());
}

std::string_view Columns(std::string_view text, std::size_t first, std::size_t count) {
    if (first == 0 || first > text.size()) return {};
    return text.substr(first - 1, count);
}

std::optional<std::int32_t> ConvertInteger(std::string_view text, std::string& error) {
    const std::optional<std::int32_t> value = ParseInt32(text);
    if (!value) error = "'" + std::string(text) + "' is not a valid integer value";
    return value;
}

}  // namespace qmk
