#pragma once
// The X11 keystroke back end: Xlib for windows and properties, XTest for key events, XKB for the layout.
//
// It opens a Display connection of its own, so it works beside whatever toolkit connection the program
// has, and it never lets Xlib's default error handler end the program: windows come and go between two
// requests, and a BadWindow must read as "that window is gone".
//
// Order of topLevelWindows(): top-most first. The window manager's stacking list is bottom-to-top, so
// it is reversed; without one, the mapping order of _NET_CLIENT_LIST is used, and without a window
// manager at all the root's children (again reversed, they are bottom-to-top too).
//
// Front window: the top-level client that holds the keyboard focus, since that is where keys go; it is
// the window manager's _NET_ACTIVE_WINDOW whenever the focus is inside that window. bringToFront waits
// until the focus and the window manager both say the target is in front.
//
// Modifiers the user holds: nothing the user holds is ever released. A held modifier that the character
// needs is used as it is; one that would change the character (Ctrl held from a shortcut, say) is waited
// for to be let go for a moment, and if it stays down the key is refused rather than typed wrong.
// Locked modifiers other than Num Lock (Caps Lock, say) are unlocked around each key and locked again.
//
// A character the layout lacks is typed through a spare keycode lent to it until the line is done
// (X11Keyboard.h).
#include <memory>
#include <string>
#include <vector>

#include "console/WindowSystem.h"

namespace qmk {

class X11WindowSystem final : public WindowSystem {
public:
    // nullptr when no display can be opened (no DISPLAY, server gone) or it lacks XTest or XKB.
    // displayName nullptr means $DISPLAY.
    static std::unique_ptr<X11WindowSystem> open(const char* displayName = nullptr);
    ~X11WindowSystem() override;

    X11WindowSystem(const X11WindowSystem&) = delete;
    X11WindowSystem& operator=(const X11WindowSystem&) = delete;

    std::vector<WindowHandle> topLevelWindows() override;
    std::string caption(WindowHandle window, std::size_t maxChars) override;
    bool windowExists(WindowHandle window) override;
    void bringToFront(WindowHandle window) override;
    WindowHandle frontWindow() override;
    void prepareToType(std::string_view text) override;
    KeyResult typeCharacter(unsigned char c) override;
    void pause(int delayMs) override;

private:
    struct Impl;
    explicit X11WindowSystem(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace qmk
