#include "catalogues/CatalogueLine.h"

namespace qmk {

std::string_view TrimmedView(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string_view LineBody(std::string_view line) {
    std::string_view trimmed = TrimmedView(line);
    trimmed.remove_prefix(std::min<std::size_t>(2, trimmed.size()));
    return TrimmedView(trimmed);
}

std::string_view Columns(std::string_view text, std::size_t first, std::size_t count) {
    if (first == 0 || first > text.size()) return {};
    return text.substr(first - 1, count);
}

}  // namespace qmk
