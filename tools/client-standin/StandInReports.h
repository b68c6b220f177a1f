#pragma once
// The reports a client stand-in writes on its standard output ("ready 0x...", "line ...", "key ..."),
// kept in arrival order until a test asks for one of their kind. Shared by the X11 and the Windows test
// side, which differ only in how they read the stand-in's output.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qmk::standin {

class Reports {
public:
    // One line of output, without its line end: the kind, one blank, the text. Anything else is no report.
    void add(std::string_view line) {
        const std::size_t space = line.find(' ');
        if (space != std::string_view::npos) reports_.emplace_back(line.substr(0, space), line.substr(space + 1));
    }

    // The text of the earliest report of this kind not taken yet.
    std::optional<std::string> take(std::string_view kind) {
        for (auto it = reports_.begin(); it != reports_.end(); ++it) {
            if (it->first == kind) {
                std::string text = std::move(it->second);
                reports_.erase(it);
                return text;
            }
        }
        return std::nullopt;
    }

private:
    std::deque<std::pair<std::string, std::string>> reports_;  // kind, text
};

}  // namespace qmk::standin
