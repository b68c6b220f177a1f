/*
 * Reads the root window's _NET_CLIENT_LIST as an array of window ids and reports whether the given
 * window is among them; a window appears there once the window manager manages it.
 */
#include "ClientList.h"

#include <X11/Xatom.h>

#include <algorithm>

namespace qmk::e2e {

bool windowManagerLists(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        // Xlib returns 32-bit property items as longs, so the data is read as unsigned long, and
        // at most 4096 ids are fetched.
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        found = std::find(windows, windows + count, window) != windows + count;
    }
    // The buffer is freed whenever Xlib handed one back, found or not.
    if (data != nullptr) XFree(data);
    return found;
}

}  // namespace qmk::e2e
