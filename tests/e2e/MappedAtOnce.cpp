// Maps a window the moment it starts and then waits without talking to the X server, as a test does
// that opens its window first thing. Exit 0 once the window manager lists the window, 1 if it does not
// within the time given (seconds, default 5).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool listed(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        found = std::find(windows, windows + count, window) != windows + count;
    }
    if (data != nullptr) XFree(data);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    XMapWindow(display, window);
    XFlush(display);
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
        if (listed(display, window)) {
            std::printf("listed after %d ms\n", tenth * 100);
            return 0;
        }
        usleep(100000);
    }
    std::printf("not listed after %d s\n", seconds);
    return 1;
}
