#pragma once
// The narrow window-system interface the keystroke injector types through. One implementation per
// platform (X11, Win32) and a recording one for tests. Handles are opaque numbers; 0 is "no window".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

using WindowHandle = std::uint64_t;

enum class KeyResult {
    Typed,    // the character was pressed and released, with whatever modifiers it needs
    NoKey,    // the keyboard layout has no key for it: skipped
    Failed,   // the window system refused the event
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Top-level client windows in the system's order, never including this program's own windows.
    virtual std::vector<WindowHandle> topLevelWindows() = 0;
    // At most maxChars characters of the window's caption, as 8-bit text.
    virtual std::string caption(WindowHandle window, std::size_t maxChars) = 0;
    virtual bool windowExists(WindowHandle window) = 0;
    // Asks for the window to come to the front and waits a moment for the request to take effect.
    virtual void bringToFront(WindowHandle window) = 0;
    virtual WindowHandle frontWindow() = 0;
    // Told the text of a whole line before its first key: a back end that must change the key map for
    // characters the layout lacks does it now, while the target is not reading keys, rather than
    // between two keys of the line.
    virtual void prepareToType(std::string_view text) { (void)text; }
    // Presses and releases the key for one 8-bit character (13 is Return), holding the modifiers the
    // current layout needs for it.
    virtual KeyResult typeCharacter(unsigned char c) = 0;
    // Lets the events typed so far reach the target, then waits delayMs (0: no wait).
    virtual void pause(int delayMs) = 0;
};

}  // namespace qmk
