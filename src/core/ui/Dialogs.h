#pragma once
// Every message box of the tool goes through this interface, so widget tests answer in advance and never
// block on a modal box.
#include <optional>
#include <string>

namespace qmk {

enum class Answer { Yes, No, Closed };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void information(const std::string& title, const std::string& text) = 0;
    virtual void warning(const std::string& title, const std::string& text) = 0;
    virtual Answer question(const std::string& title, const std::string& text) = 0;  // Yes / No buttons
    // A directory picked by the user (UTF-8 path), starting at `start`; nothing when cancelled. Runs
    // without a user (scripts, most tests) cancel.
    virtual std::optional<std::string> chooseDirectory(const std::string& title, const std::string& start) {
        (void)title;
        (void)start;
        return std::nullopt;
    }
};

}  // namespace qmk
