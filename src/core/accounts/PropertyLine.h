#pragma once
// How one line of the server's account and character files reads. The server takes the first word of a
// line as its key, in any letter case, and the rest as the value; a key is never a prefix test, so
// "PasswordHash" is not "Password". The tool's own notes are comments: "//", any blanks, a word
// ("Email", "IP", "Character"), the value.
#include <cstddef>
#include <string_view>

namespace qmk {

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
std::string_view TrimBlanksAndTabs(std::string_view text);
// ASCII letters folded, every other byte compared as it is (names are UTF-8).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

struct PropertyLine {
    std::string_view key;         // the first word; for a comment, the word after the slashes
    std::string_view value;       // the rest, blanks and tabs around it removed, inner blanks kept
    std::size_t valueStart = 0;   // where the value begins in the line; the line's size when it has none
    bool comment = false;         // the line begins with "//"
    bool closesBlock = false;     // the line begins with "}"
};
PropertyLine ReadPropertyLine(std::string_view line);

// A line that opens an element of the given type ("Account", "Character"): its first word, in any letter
// case, followed by nothing, blanks or a "{".
bool IsElementHeader(std::string_view line, std::string_view type);
// A comment between elements: the first character that is not a blank or tab is "/".
bool IsCommentLine(std::string_view line);

}  // namespace qmk
