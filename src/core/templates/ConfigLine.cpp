#include "templates/ConfigLine.h"

#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

std::string NormaliseConfigLine(std::string_view raw) { return TrimBoth(ReplaceChar(raw, '\t', ' ')); }

ConfigKeyValue SplitConfigLine(std::string_view normalised) {
    const std::size_t blank = normalised.find(' ');
    if (blank == std::string_view::npos) return {ToUpperAscii(normalised), std::string()};
    return {ToUpperAscii(normalised.substr(0, blank)), TrimBoth(normalised.substr(blank + 1))};
}

}  // namespace qmk
