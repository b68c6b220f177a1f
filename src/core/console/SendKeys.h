#pragma once
// The keystroke injector: finds the game client's window by its title and types text into it.
//
// Title test: only the first L+1 characters of a caption are examined (L = title length), with an exact,
// case-sensitive substring test; the first matching window in the system's order wins; an empty title
// finds nothing. The last window found stays the target until another search finds one.
//
// Nothing is typed blindly: before the first key the target must still exist and be the front window
// after it was brought forward, and before every further key it must still be in front. Otherwise
// typing stops and lastError() says why.
#include <string>
#include <string_view>

#include "console/WindowSystem.h"

namespace qmk {

struct SendResult {
    bool ok = true;
    std::string error;    // for the status bar when !ok
    int typed = 0;        // characters typed
    std::string arrived;  // those characters, in order: the text without the skipped ones
    int skipped = 0;      // characters the layout had no key for
};

class TSendKeys {
public:
    explicit TSendKeys(WindowSystem& system) : system_(system) {}

    void GetWindowHandle(std::string_view title);
    // Tells the back end the whole text about to be typed, in however many SendKeys calls, so that it
    // can set up keys the layout lacks before the first one (see WindowSystem::prepareToType).
    void PrepareFor(std::string_view text);
    SendResult SendKeys(std::string_view text);

    qmk::WindowHandle WindowHandle() const { return windowHandle_; }
    void setKeyDelayMs(int ms) { keyDelayMs_ = ms; }

    // The handle found by the most recent successful search in this program; never cleared.
    static qmk::WindowHandle LastFoundWindow();
    static void ResetLastFoundWindowForTests();

private:
    WindowSystem& system_;
    qmk::WindowHandle windowHandle_ = 0;
    int keyDelayMs_ = 0;
};

inline constexpr std::string_view kClientTitle = "Ultima Online";

}  // namespace qmk
