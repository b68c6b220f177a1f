/*
 * Chooses the keystroke back end at build time: Win32 on Windows, X11 when available, otherwise
 * nullptr, which callers must handle.
 */
#include "PlatformWindowSystem.h"

#if defined(_WIN32)
#include "win32/Win32WindowSystem.h"
#elif defined(QUILLMARK_HAVE_X11)
#include "x11/X11WindowSystem.h"
#endif

namespace qmk {

std::unique_ptr<WindowSystem> OpenPlatformWindowSystem() {
#if defined(_WIN32)
    return std::make_unique<Win32WindowSystem>();
#elif defined(QUILLMARK_HAVE_X11)
    return X11WindowSystem::open();
#else
    return nullptr;
#endif
}

}  // namespace qmk
