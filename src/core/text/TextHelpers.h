#pragma once
// Cutting, replacing and integer conversion on 8-bit text. None of these ever fails: a conversion that
// does not succeed gives 0. Positions count from 1, as in the column descriptions of the file formats.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmk {

// The standard conversion: leading blanks, then a signed decimal or a hexadecimal prefix
// ("$", "x", "X", "0x", "0X") with 1-8 hex digits taken as a 32-bit pattern. Nothing may follow.
std::optional<std::int32_t> ParseInt32(std::string_view text);

std::int32_t StrToIntNoSeparators(std::string_view text);
std::int32_t StrToIntOrZero(std::string_view text);
std::string IntToStrSafe(std::int32_t value);

std::string LeftChars(std::string_view text, int count);
std::string TextBeforeChar(std::string_view text, char c);
std::string TextAfterPos(std::string_view text, int position);
std::string TextAfterChar(std::string_view text, char c);
std::string ReplaceChar(std::string_view text, char from, char to);
std::string DeleteChar(std::string_view text, char c);
std::string DeleteThousandSeparators(std::string_view text);

std::string ToUpperAscii(std::string_view text);

// The thousands separator of the user's locale, taken once when the program starts.
// std::nullopt when the locale's separator is not a single 8-bit character.
std::optional<char> ThousandsSeparator();
void SetThousandsSeparator(std::optional<char> separator);  // start-up and tests
void TakeThousandsSeparatorFromSystemLocale();

}  // namespace qmk
