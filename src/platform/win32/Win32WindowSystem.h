#pragma once
// The Windows keystroke back end: top-level windows and their captions, bringing the game client to the
// front and typing into it, all through user32. Kept free of <windows.h> so that including this header
// does not drag the Windows macros (min, max, SendMessage, ...) into the rest of the program.
#ifdef _WIN32

#include "console/WindowSystem.h"

namespace qmk {

class Win32WindowSystem final : public WindowSystem {
public:
    // Visible top-level windows in the system's (z-) order, without this process's own windows.
    std::vector<WindowHandle> topLevelWindows() override;
    std::string caption(WindowHandle window, std::size_t maxChars) override;
    bool windowExists(WindowHandle window) override;
    // Returns once the window is in front or after about half a second, whichever comes first.
    void bringToFront(WindowHandle window) override;
    WindowHandle frontWindow() override;
    KeyResult typeCharacter(unsigned char c) override;
    void pause(int delayMs) override;
};

}  // namespace qmk

#endif  // _WIN32
