#pragma once
// The keystroke back end of the platform the program runs on; nullptr when it cannot be opened (no
// display).
#include <memory>

#include "console/WindowSystem.h"

namespace qmk {
std::unique_ptr<WindowSystem> OpenPlatformWindowSystem();
}
