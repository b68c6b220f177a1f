#pragma once
// A line of a server configuration file as the server itself reads it: tabs count as blanks, the first
// word is the key (compared in any letter case), the rest of the line with its blanks trimmed is the value.
#include <string>
#include <string_view>

namespace qmk {

// Tabs become blanks, then blanks are trimmed at both ends (a line indented with tabs reads like one
// indented with blanks).
std::string NormaliseConfigLine(std::string_view raw);

struct ConfigKeyValue {
    std::string upperKey;  // the first word, letters a-z upper-cased
    std::string value;     // the rest, trimmed, case kept
};

// Splits a normalised line at its first blank.
ConfigKeyValue SplitConfigLine(std::string_view normalised);

}  // namespace qmk
