/*
 * Strips blanks from one or both ends of a text that is first cut at its first NUL, returning a
 * new string; TrimBoth trims the right end, then the left.
 */
#include "text/Trim.h"

namespace qmk {

namespace {
// With no NUL, find gives npos and substr keeps the whole text.
std::string_view UpToNul(std::string_view text) { return text.substr(0, text.find('\0')); }
}  // namespace

std::string TrimLeftSpaces(std::string_view text) {
    text = UpToNul(text);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRightSpaces(std::string_view text) {
    text = UpToNul(text);
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string TrimBoth(std::string_view text) { return TrimLeftSpaces(TrimRightSpaces(text)); }

}  // namespace qmk
