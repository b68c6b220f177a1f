#pragma once
// The keystroke injector: finds the game client's window by its title and types text into it.
//
// Title test: only the first L+1 characters of a caption are examined (L = title length), with an exact,
// case-sensitive substring test; the first matching window in the system's order wins; an empty title
// finds nothing. The last window found stays the target until another search finds one.
//
// Several windows can pass the title test (two clients, or a browser page about the game). The game
// master may then choose one; the choice holds while that window exists, and the title test applies
// again once it has gone.
//
// Nothing is typed blindly: before the first key the target must still exist and be the front window
// after it was brought forward, and before every further key it must still be in front. Otherwise
// typing stops and lastError() says why.
#include <string>
#include <string_view>
#include <vector>

#include "console/WindowSystem.h"

namespace qmk {

struct SendResult {
    bool ok = true;
    std::string error;    // for the status bar when !ok
    int typed = 0;        // characters typed
    std::string arrived;  // those characters, in order: the text without the skipped ones
    int skipped = 0;      // characters the layout had no key for
};

struct MatchingWindow {
    qmk::WindowHandle handle = 0;
    std::string title;  // the whole caption, for the game master to tell the windows apart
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
    // The whole caption of the target window, to tell the game master where a command went.
    std::string WindowTitle();

    // Every window that passes the title test, in the system's order.
    std::vector<MatchingWindow> MatchingWindows(std::string_view title);
    // The window that receives commands in place of the first match (0: the title test decides).
    void ChooseWindow(qmk::WindowHandle window) { chosen_ = window; }
    qmk::WindowHandle ChosenWindow() const { return chosen_; }
    void setKeyDelayMs(int ms) { keyDelayMs_ = ms; }

    // The handle found by the most recent successful search in this program; never cleared.
    static qmk::WindowHandle LastFoundWindow();
    static void ResetLastFoundWindowForTests();

private:
    WindowSystem& system_;
    qmk::WindowHandle windowHandle_ = 0;
    qmk::WindowHandle chosen_ = 0;
    int keyDelayMs_ = 0;
};

inline constexpr std::string_view kClientTitle = "Ultima Online";
// Long enough for any caption a game master needs to read.
inline constexpr std::size_t kCaptionDisplayLimit = 255;

}  // namespace qmk
