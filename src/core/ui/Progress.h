#pragma once
// What a file reader tells the user while it works: the app draws it in the loading window.
#include <string>

namespace qmk {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void begin(const std::string& caption, int maximum) = 0;  // position 0, shown
    virtual void step() = 0;                                          // position + 1
    virtual void setCaption(const std::string& caption) = 0;
};

// For callers that want no display (the command-line companion, tests).
class NoProgress final : public Progress {
public:
    void begin(const std::string&, int) override {}
    void step() override {}
    void setCaption(const std::string&) override {}
};

}  // namespace qmk
