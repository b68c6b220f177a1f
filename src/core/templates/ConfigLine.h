#pragma once
// A line of a server configuration file as the server itself reads it: tabs count as blanks, the first
// word is the key (compared in any letter case), the rest of the line with its blanks trimmed is the value.
// One object is reused line after line, so a big file costs no allocation per line.
#include <string>
#include <string_view>

namespace qmk {

class ConfigLine {
public:
    // Tabs become blanks, then blanks are trimmed at both ends (a line indented with tabs reads like one
    // indented with blanks); like the trimming helpers, the text ends at its first NUL.
    void assign(std::string_view raw);

    // The whole prepared line.
    std::string_view text() const { return text_; }
    bool startsWith(char c) const { return !text_.empty() && text_.front() == c; }
    // The first word, letters a-z upper-cased.
    std::string_view upperKey() const { return key_; }
    // The rest after the first word, trimmed, case kept.
    std::string_view value() const { return value_; }

private:
    std::string buffer_;
    std::string key_;
    std::string_view text_;
    std::string_view value_;
};

// For passes that only look at keys: the first word of a raw line as it stands (blanks and tabs before it
// skipped; it ends at a blank, a tab or a NUL), and whether it equals an upper-case key in any letter case.
std::string_view FirstConfigWord(std::string_view raw);
bool ConfigKeyEquals(std::string_view word, std::string_view upperKey);

// Letters a-z upper-cased in place, as keys are: for a value that is looked up like a key.
void UpperCaseAscii(std::string& text);

}  // namespace qmk
