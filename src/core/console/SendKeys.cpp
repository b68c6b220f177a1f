/*
 * Picks a target window and types text into it through a WindowSystem. GetWindowHandle sets the
 * target from the chosen window or the first title match, and stores it in a variable shared by
 * every instance. SendKeys then checks the target before each key and stops with a reason at the
 * first failure.
 */
#include "console/SendKeys.h"

namespace qmk {

namespace {
// Shared by every instance, as one program has one game client to talk to.
qmk::WindowHandle gLastFoundWindow = 0;
}  // namespace

qmk::WindowHandle TSendKeys::LastFoundWindow() { return gLastFoundWindow; }
void TSendKeys::ResetLastFoundWindowForTests() { gLastFoundWindow = 0; }

namespace {
// Only L+1 characters are examined: the title must start the caption or follow exactly one leading
// character.
bool PassesTitleTest(WindowSystem& system, qmk::WindowHandle window, std::string_view title) {
    // With the title "Ultima Online" (13 characters) only 14 caption characters are read, so
    // "Ultima Online" or "xUltima Online" pass but "My Ultima Online" does not.
    return !title.empty() && system.caption(window, title.size() + 1).find(title) != std::string::npos;
}
}  // namespace

void TSendKeys::GetWindowHandle(std::string_view title) {
    // A chosen window that has closed is forgotten here, so the title test decides again from now
    // on.
    if (chosen_ != 0 && !system_.windowExists(chosen_)) chosen_ = 0;
    if (chosen_ != 0) {
        gLastFoundWindow = chosen_;
    } else if (!title.empty()) {
        for (qmk::WindowHandle window : system_.topLevelWindows()) {
            if (PassesTitleTest(system_, window, title)) {
                gLastFoundWindow = window;
                break;
            }
        }
    }
    // When the search finds nothing, the handle from an earlier search, by this or another
    // instance, stays the target.
    windowHandle_ = gLastFoundWindow;
}

std::vector<MatchingWindow> TSendKeys::MatchingWindows(std::string_view title) {
    std::vector<MatchingWindow> found;
    for (qmk::WindowHandle window : system_.topLevelWindows())
        if (PassesTitleTest(system_, window, title)) found.push_back({window, system_.caption(window, kCaptionDisplayLimit)});
    return found;
}

std::string TSendKeys::WindowTitle() {
    if (windowHandle_ == 0 || !system_.windowExists(windowHandle_)) return {};
    return system_.caption(windowHandle_, kCaptionDisplayLimit);
}

void TSendKeys::PrepareFor(std::string_view text) {
    if (windowHandle_ != 0 && system_.windowExists(windowHandle_)) system_.prepareToType(text);
}

SendResult TSendKeys::SendKeys(std::string_view text) {
    SendResult result;
    auto fail = [&result](std::string why) {
        result.ok = false;
        result.error = std::move(why);
        return result;
    };
    if (windowHandle_ == 0) return fail("No game client window found: nothing was typed.");
    if (!system_.windowExists(windowHandle_))
        return fail("The game client window has closed: nothing was typed.");
    system_.bringToFront(windowHandle_);
    if (system_.frontWindow() != windowHandle_)
        return fail("The game client window could not be brought to the front: nothing was typed.");

    for (std::size_t i = 0; i < text.size(); ++i) {
        // The first key skips this check, as the front test just above already covered it.
        if (i > 0 && system_.frontWindow() != windowHandle_)
            return fail("Another window came to the front while typing: the rest was not typed.");
        switch (system_.typeCharacter(static_cast<unsigned char>(text[i]))) {
            case KeyResult::Typed:
                ++result.typed;
                result.arrived.push_back(text[i]);
                break;
            case KeyResult::NoKey: ++result.skipped; break;
            // fail returns a copy of result, so typed and arrived still report the keys that went
            // through before the failure.
            case KeyResult::Failed: return fail("A key could not be typed (is a modifier key held down?): the rest was not typed.");
        }
        if (keyDelayMs_ > 0) system_.pause(keyDelayMs_);
    }
    return result;
}

}  // namespace qmk
