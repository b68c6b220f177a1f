#pragma once
// What the main window needs from outside: the window system it types through, the message boxes and
// the start-up loaders. The program passes the real ones; widget tests pass fakes.
#include <functional>
#include <map>
#include <string>

#include "console/WindowSystem.h"
#include "files/FileLocations.h"
#include "ui/Dialogs.h"

namespace qmk {

// A start-up load: runs the same operation as its tab's Load button. Returns false when an error ended
// it, which also ends the start-up sequence.
using StartupLoader = std::function<bool()>;

struct AppServices {
    WindowSystem* windowSystem = nullptr;
    Dialogs* dialogs = nullptr;
    // Keyed by the object name of the Setup option that switches the load on ("LoadNPCS", ...).
    std::map<std::string, StartupLoader> startupLoaders;
    // Where the settings file and the catalogues are.
    FileLocations files;
    // Restore the window's size and place from the last run and keep them at close (the program does;
    // tests start from the first size every time).
    bool rememberWindowPlacement = false;
};

}  // namespace qmk
