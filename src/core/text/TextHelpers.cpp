#include "text/TextHelpers.h"

#include <QLocale>
#include <QString>

namespace qmk {

namespace {

// The English-locale separator until start-up takes the system's (tests set their own).
std::optional<char> g_thousandsSeparator = ',';

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> ParseHexPattern(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    for (char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(value);
    }
    // The digits are a bit pattern, so "$FFFFFFFF" is -1 rather than out of range.
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate in 64 bits and stop as soon as the magnitude leaves the int32 range, so any number of
    // leading zeros is fine and no digit string can overflow.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);

    // "0x" must be tried before decimal, or its "0" would be read as a complete number.
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return ParseHexPattern(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHexPattern(text.substr(2));
    return ParseDecimal(text);
}

std::int32_t StrToIntNoSeparators(std::string_view text) {
    return ParseInt32(DeleteThousandSeparators(text)).value_or(0);
}

std::int32_t StrToIntOrZero(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
    if (first == last) return 0;
    // Deliberately the untrimmed text: leading blanks convert, trailing ones make it 0.
    return StrToIntNoSeparators(text);
}

std::string IntToStrSafe(std::int32_t value) {
    return std::to_string(value);
}

std::string LeftChars(std::string_view text, int count) {
    if (count <= 0) return {};
    return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string TextBeforeChar(std::string_view text, char c) {
    const std::size_t at = text.find(c);
    if (at == std::string_view::npos || at == 0) return {};
    return std::string(text.substr(0, at));
}

std::string TextAfterPos(std::string_view text, int position) {
    if (position <= 0) return std::string(text);
    if (static_cast<std::size_t>(position) >= text.size()) return {};
    return std::string(text.substr(static_cast<std::size_t>(position)));
}

std::string TextAfterChar(std::string_view text, char c) {
    const std::size_t at = text.find(c);
    if (at == std::string_view::npos) return {};
    return std::string(text.substr(at + 1));
}

std::string ReplaceChar(std::string_view text, char from, char to) {
    std::string result(text);
    if (from == to) return result;
    for (char& ch : result) {
        if (ch == from) ch = to;
    }
    return result;
}

std::string DeleteChar(std::string_view text, char c) {
    std::string result;
    result.reserve(text.size());
    for (char ch : text) {
        if (ch != c) result.push_back(ch);
    }
    return result;
}

std::string DeleteThousandSeparators(std::string_view text) {
    if (!g_thousandsSeparator) return std::string(text);
    return DeleteChar(text, *g_thousandsSeparator);
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& ch : result) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

std::optional<char> ThousandsSeparator() {
    return g_thousandsSeparator;
}

void SetThousandsSeparator(std::optional<char> separator) {
    g_thousandsSeparator = separator;
}

void TakeThousandsSeparatorFromSystemLocale() {
    const QString separator = QLocale::system().groupSeparator();
    // Text is 8-bit here, so a separator such as U+202F (narrow no-break space) can never occur in it.
    if (separator.size() == 1 && separator.front().unicode() <= 0xFF) {
        SetThousandsSeparator(static_cast<char>(separator.front().unicode()));
    } else {
        SetThousandsSeparator(std::nullopt);
    }
}

}  // namespace qmk
