#pragma once
// What the three catalogue files share: a line's kind is read from its first characters as they stand,
// and its body is what follows a two-character prefix, without the blanks around it. Everything here
// works on views into the line, so a reader allocates nothing to look at a line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmk {

// The text without blanks (code 32 only) at either end, treated as ending at its first NUL: TrimBoth
// as a view.
std::string_view TrimmedView(std::string_view text);

// The line trimmed, its first two characters taken for the prefix, and the rest trimmed again. The body
// starts at the first non-blank after the prefix, whatever the prefix's second character is.
std::string_view LineBody(std::string_view line);

// Columns `first` (counted from 1) to first + count - 1 of the text; columns past its end are blanks,
// so the result is shorter rather than padded.
std::string_view Columns(std::string_view text, std::size_t first, std::size_t count);

// The standard integer conversion (ParseInt32); when it fails, `error` gets the message the tool shows,
// which quotes the text as converted.
std::optional<std::int32_t> ConvertInteger(std::string_view text, std::string& error);

}  // namespace qmk
