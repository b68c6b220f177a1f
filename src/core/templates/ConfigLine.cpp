/*
 * Splits a server config line into an upper-cased key and a trimmed value. The text is kept in a
 * buffer that is reused for every line, and the views point into it. The other helpers look at a
 * raw line's first word without copying or preparing it.
 */
#include "templates/ConfigLine.h"

#include <algorithm>

namespace qmk {

namespace {

// Trims only blanks, because assign has already turned tabs into blanks. Text that is empty or all
// blanks gives an empty view. Example: "  ab " gives first = 2 and last = 3, so substr(2, 2) is
// "ab".
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void UpperCaseAscii(std::string& text) {
    std::transform(text.begin(), text.end(), text.begin(), UpperAscii);
}

void ConfigLine::assign(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    buffer_.assign(raw);
    std::replace(buffer_.begin(), buffer_.end(), '\t', ' ');
    // text_ and value_ are views into buffer_, so they are valid only until the next assign. key_
    // is its own string because it gets upper-cased.
    text_ = TrimBlanks(buffer_);
    const std::size_t blank = text_.find(' ');
    const std::string_view key = text_.substr(0, blank);
    // A line with no blank has an empty value. Example: "Name   Long Sword " gives the key "NAME"
    // and the value "Long Sword".
    value_ = blank == std::string_view::npos ? std::string_view() : TrimBlanks(text_.substr(blank + 1));
    key_.assign(key);
    UpperCaseAscii(key_);
}

std::string_view FirstConfigWord(std::string_view raw) {
    raw = raw.substr(0, raw.find('\0'));
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    raw.remove_prefix(first);
    return raw.substr(0, raw.find_first_of(" \t"));
}

// Only word is folded to upper case, so upperKey must already be upper-case to ever match.
bool ConfigKeyEquals(std::string_view word, std::string_view upperKey) {
    if (word.size() != upperKey.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (UpperAscii(word[i]) != upperKey[i]) return false;
    return true;
}

}  // namespace qmk
