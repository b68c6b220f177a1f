#pragma once
// JSON output for the subcommands. The tool's text is 8-bit and read as Latin-1, so every byte maps to
// one code point and the output is always valid UTF-8, whatever bytes a file holds.
#include <string>
#include <string_view>

namespace qmk::cli {

// The text as a quoted JSON string.
std::string JsonStringFromLatin1(std::string_view text);
// Text that is UTF-8 already (paths): its bytes are kept as they are.
std::string JsonStringFromUtf8(std::string_view text);

}  // namespace qmk::cli
