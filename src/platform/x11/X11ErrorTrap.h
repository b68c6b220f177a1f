#pragma once
// Collects the X protocol errors of one display while it lives, instead of letting Xlib's default
// handler print them and end the program. Windows of other programs can vanish between any two of our
// requests, so BadWindow (and BadMatch on a window being unmapped) are ordinary answers here.
//
// The destructor syncs, so errors of asynchronous requests made under the trap land in it too, then puts
// the previous handler back. Traps nest; errors of other displays go to the previous handler. Every
// request on a trapped display must be made under a trap.
#include <X11/Xlib.h>

namespace qmk::x11 {

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Syncs with the server and tells whether any request since the trap was set (or since the last
    // reset) failed.
    bool failed();
    void reset() { errorCode_ = 0; }

private:
    static int handler(Display* display, XErrorEvent* event);

    Display* display_;
    XErrorHandler previousHandler_;
    ErrorTrap* outer_;
    int errorCode_ = 0;
};

}  // namespace qmk::x11
