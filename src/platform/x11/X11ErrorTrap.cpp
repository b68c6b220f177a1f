#include "x11/X11ErrorTrap.h"

namespace qmk::x11 {

namespace {
// Xlib has one error handler per process; the innermost trap receives everything.
ErrorTrap* gInnermost = nullptr;

// Skips the round trip when the server has answered every request already.
void syncIfNeeded(Display* display) {
    if (LastKnownRequestProcessed(display) != NextRequest(display) - 1) XSync(display, False);
}
}  // namespace

// No sync on entry: every request on a display we trap is itself made under a trap, so no error of an
// earlier request can still be on its way.
ErrorTrap::ErrorTrap(Display* display) : display_(display), outer_(gInnermost) {
    previousHandler_ = XSetErrorHandler(&ErrorTrap::handler);
    gInnermost = this;
}

ErrorTrap::~ErrorTrap() {
    syncIfNeeded(display_);
    gInnermost = outer_;
    XSetErrorHandler(previousHandler_);
}

bool ErrorTrap::failed() {
    syncIfNeeded(display_);
    return errorCode_ != 0;
}

int ErrorTrap::handler(Display* display, XErrorEvent* event) {
    for (ErrorTrap* trap = gInnermost; trap != nullptr; trap = trap->outer_) {
        if (trap->display_ == display) {
            if (trap->errorCode_ == 0) trap->errorCode_ = event->error_code;
            return 0;
        }
    }
    ErrorTrap* outermost = gInnermost;
    while (outermost != nullptr && outermost->outer_ != nullptr) outermost = outermost->outer_;
    XErrorHandler previous = outermost != nullptr ? outermost->previousHandler_ : nullptr;
    return previous != nullptr ? previous(display, event) : 0;
}

}  // namespace qmk::x11
