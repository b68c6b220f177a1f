#pragma once
// Trimming as the server files and the settings file need it: only the blank (code 32) is removed.
// Tabs, carriage returns and other control characters stay, so readers turn tabs into blanks first.
// Each helper treats the text as ending at its first NUL character.
#include <string>
#include <string_view>

namespace qmk {

std::string TrimBoth(std::string_view text);
std::string TrimLeftSpaces(std::string_view text);
std::string TrimRightSpaces(std::string_view text);

}  // namespace qmk
