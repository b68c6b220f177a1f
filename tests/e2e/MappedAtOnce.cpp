// Maps a window the moment it starts and then only watches, doing nothing the window manager hears of,
// as a test does that opens its window first thing. Exit 0 once the window manager lists the window, 1
// if it does not within the time given (seconds, default 5).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "ClientList.h"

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
        if (qmk::e2e::windowManagerLists(display, window)) {
            std::printf("listed after %d ms\n", tenth * 100);
            return 0;
        }
        usleep(100000);
    }
    std::printf("not listed after %d s\n", seconds);
    return 1;
}
