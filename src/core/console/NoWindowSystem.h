#pragma once
// The window system when there is none to type into (no display): it finds no window, so every command
// is refused with a reason instead of being typed somewhere else.
#include "console/WindowSystem.h"

namespace qmk {

class NoWindowSystem final : public WindowSystem {
public:
    std::vector<WindowHandle> topLevelWindows() override { return {}; }
    std::string caption(WindowHandle, std::size_t) override { return {}; }
    bool windowExists(WindowHandle) override { return false; }
    void bringToFront(WindowHandle) override {}
    WindowHandle frontWindow() override { return 0; }
    KeyResult typeCharacter(unsigned char) override { return KeyResult::Failed; }
    void pause(int) override {}
};

}  // namespace qmk
