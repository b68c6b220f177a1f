/*
 * Splits one line of the account or character files into a key, a value and flags. The parsing and
 * element tests share ASCII-only case folding and skipping of blanks and tabs.
 */
#include "accounts/PropertyLine.h"

namespace qmk {

namespace {

// Only a-z change; every other byte, UTF-8 ones included, stays as it is.
char Folded(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlankOrTab(text[at])) ++at;
    return at;
}

std::size_t WordEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsBlankOrTab(text[at])) ++at;
    return at;
}

}  // namespace

std::string_view TrimBlanksAndTabs(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlankOrTab(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && IsBlankOrTab(text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

PropertyLine ReadPropertyLine(std::string_view line) {
    PropertyLine result;
    // A bare key such as "Name" leaves valueStart at the line's size, which the writer's
    // replaceValue takes as the sign to add a tab.
    result.valueStart = line.size();
    std::size_t at = SkipBlanks(line, 0);
    if (at == line.size()) return result;
    if (line[at] == '}') {
        result.closesBlock = true;
        return result;
    }
    if (line.compare(at, 2, "//") == 0) {
        result.comment = true;
        at = SkipBlanks(line, at + 2);
    }
    // "      Password\tabc " gives key "Password", valueStart 15 and value "abc". "//
    // Email\t\tx" gives comment true and key "Email".
    const std::size_t keyEnd = WordEnd(line, at);
    result.key = line.substr(at, keyEnd - at);
    const std::size_t valueAt = SkipBlanks(line, keyEnd);
    if (valueAt < line.size()) {
        result.valueStart = valueAt;
        result.value = TrimBlanksAndTabs(line.substr(valueAt));
    }
    return result;
}

bool IsElementHeader(std::string_view line, std::string_view type) {
    const std::size_t at = SkipBlanks(line, 0);
    // The size test comes first so substr stays in range. "Accounts" fails on the 's' after the
    // word; "Account{" passes.
    if (line.size() - at < type.size() || !EqualsIgnoringCase(line.substr(at, type.size()), type)) return false;
    const std::size_t after = at + type.size();
    return after == line.size() || IsBlankOrTab(line[after]) || line[after] == '{';
}

bool IsCommentLine(std::string_view line) {
    const std::size_t at = SkipBlanks(line, 0);
    // A single '/' is enough; a second one is not required.
    return at < line.size() && line[at] == '/';
}

}  // namespace qmk
