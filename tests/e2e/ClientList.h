#pragma once
// Whether the window manager has taken a window on: it is then in the root window's _NET_CLIENT_LIST.
#include <X11/Xlib.h>

namespace qmk::e2e {

bool windowManagerLists(Display* display, Window window);

}  // namespace qmk::e2e
