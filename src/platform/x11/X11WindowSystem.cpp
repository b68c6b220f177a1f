#include "x11/X11WindowSystem.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "x11/X11ErrorTrap.h"
#include "x11/X11Keyboard.h"

namespace qmk {

namespace {

using namespace std::chrono_literals;
using x11::ErrorTrap;

// A window manager may take a moment to honour an activation request.
constexpr auto kActivationWait = 500ms;
constexpr auto kActivationPoll = 5ms;
// Captions and window lists are far smaller; this only bounds a hostile property.
constexpr long kMaxPropertyLongs = 1L << 20;

// Caption text is Latin-1 bytes, like the captions the tool compares with; UTF-8 that does not decode,
// or a character beyond Latin-1, becomes '?'.
std::string utf8ToLatin1(const unsigned char* text, std::size_t size, std::size_t maxChars) {
    std::string out;
    std::size_t i = 0;
    while (i < size && out.size() < maxChars) {
        const unsigned char lead = text[i];
        if (lead == 0) break;
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > size) {
            out.push_back('?');
            ++i;
            continue;
        }
        unsigned long codepoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = text[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) valid = false;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || codepoint < smallest[length]) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(codepoint <= 0xFF ? static_cast<char>(codepoint) : '?');
        i += static_cast<std::size_t>(length);
    }
    return out;
}

KeySym keysymFor(unsigned char c) {
    if (c == 13) return XK_Return;
    if (c == 9) return XK_Tab;
    // Latin-1 keysyms have the character's own value.
    if ((c >= 0x20 && c <= 0x7E) || c >= 0xA0) return c;
    return NoSymbol;
}

struct Property {
    Atom type = None;
    int format = 0;
    std::vector<unsigned char> bytes;   // format 8
    std::vector<unsigned long> values;  // format 32 (Xlib hands them over as longs)
};

}  // namespace

struct X11WindowSystem::Impl {
    Display* display = nullptr;
    Window root = None;
    std::string hostName;
    std::optional<x11::Keyboard> keyboard;

    Atom clientListStacking = None, clientList = None, activeWindow = None, supportingWmCheck = None,
         wmName = None, utf8String = None, wmPid = None, wmState = None;

    ~Impl() {
        if (keyboard) {
            ErrorTrap trap(display);  // the keyboard gives its lent keys back
            keyboard.reset();
        }
        if (display != nullptr) XCloseDisplay(display);
    }

    std::optional<Property> property(Window window, Atom name) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, kMaxPropertyLongs, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) != Success)
            return std::nullopt;
        std::optional<Property> result;
        if (type != None) {
            result.emplace();
            result->type = type;
            result->format = format;
            if (format == 8) result->bytes.assign(data, data + count);
            if (format == 32) {
                const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
                result->values.assign(values, values + count);
            }
        }
        if (data != nullptr) XFree(data);
        return result;
    }

    std::optional<std::vector<unsigned long>> windowList(Window window, Atom name) const {
        std::optional<Property> list = property(window, name);
        if (!list || list->type != XA_WINDOW || list->format != 32) return std::nullopt;
        return std::move(list->values);
    }

    // A stale _NET_ACTIVE_WINDOW or client list left by a window manager that has gone must not count.
    bool ewmhWindowManagerRuns() const {
        const auto check = windowList(root, supportingWmCheck);
        if (!check || check->empty()) return false;
        const auto self = windowList(static_cast<Window>((*check)[0]), supportingWmCheck);
        return self && !self->empty() && (*self)[0] == (*check)[0];
    }

    bool hasWmState(Window window) const { return property(window, wmState).has_value(); }

    // The client window inside a top-level (a frame of a reparenting window manager, or the client
    // itself when no window manager runs); 0 when it holds none.
    Window clientOf(Window topLevel) const {
        if (hasWmState(topLevel)) return topLevel;
        std::vector<Window> pending{topLevel};
        while (!pending.empty()) {
            const Window window = pending.back();
            pending.pop_back();
            Window rootReturn = None, parent = None;
            Window* children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) continue;
            for (unsigned i = 0; i < count; ++i) {
                if (hasWmState(children[i])) {
                    const Window found = children[i];
                    XFree(children);
                    return found;
                }
                pending.push_back(children[i]);
            }
            if (children != nullptr) XFree(children);
        }
        // No WM_STATE anywhere: no window manager, so a visible ordinary top-level is a client.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, topLevel, &attributes) && attributes.map_state == IsViewable &&
            !attributes.override_redirect && attributes.c_class == InputOutput)
            return topLevel;
        return 0;
    }

    Window activeWindowProperty() const {
        const auto active = windowList(root, activeWindow);
        return active && !active->empty() ? static_cast<Window>((*active)[0]) : None;
    }

    // The parent of a window; None when the server cannot tell (the window has gone).
    Window parentOf(Window window) const {
        Window rootReturn = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) return None;
        if (children != nullptr) XFree(children);
        return parent;
    }

    bool isWithin(Window window, Window ancestor) const {
        for (; window != None && window != root; window = parentOf(window))
            if (window == ancestor) return true;
        return false;
    }

    Window topLevelOf(Window window) const {
        while (window != None && window != root) {
            const Window parent = parentOf(window);
            if (parent == root) return window;
            window = parent;
        }
        return None;
    }

    bool ownWindow(Window window) const {
        const std::optional<Property> pid = property(window, wmPid);
        if (!pid || pid->values.empty() || pid->values[0] != static_cast<unsigned long>(getpid())) return false;
        // The pid is only ours if the window was made on this machine.
        const std::optional<Property> machine = property(window, XA_WM_CLIENT_MACHINE);
        if (!machine || machine->bytes.empty()) return true;
        const std::string name(machine->bytes.begin(),
                               std::find(machine->bytes.begin(), machine->bytes.end(), '\0'));
        return name == hostName;
    }
};

std::unique_ptr<X11WindowSystem> X11WindowSystem::open(const char* displayName) {
    auto impl = std::make_unique<Impl>();
    impl->display = XOpenDisplay(displayName);
    if (impl->display == nullptr) return nullptr;
    int event = 0, error = 0, major = 0, minor = 0, opcode = 0;
    if (!XTestQueryExtension(impl->display, &event, &error, &major, &minor)) return nullptr;
    int xkbEventBase = 0;
    major = XkbMajorVersion;
    minor = XkbMinorVersion;
    if (!XkbQueryExtension(impl->display, &opcode, &xkbEventBase, &error, &major, &minor)) return nullptr;

    impl->root = DefaultRootWindow(impl->display);
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0) impl->hostName = host;

    const char* names[] = {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST", "_NET_ACTIVE_WINDOW",
                           "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_PID", "WM_STATE"};
    Atom atoms[std::size(names)] = {};
    XInternAtoms(impl->display, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
    impl->clientListStacking = atoms[0];
    impl->clientList = atoms[1];
    impl->activeWindow = atoms[2];
    impl->supportingWmCheck = atoms[3];
    impl->wmName = atoms[4];
    impl->utf8String = atoms[5];
    impl->wmPid = atoms[6];
    impl->wmState = atoms[7];

    impl->keyboard.emplace(impl->display, xkbEventBase);
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(std::move(impl)));
}

X11WindowSystem::X11WindowSystem(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
X11WindowSystem::~X11WindowSystem() = default;

std::vector<WindowHandle> X11WindowSystem::topLevelWindows() {
    Impl& x = *impl_;
    ErrorTrap trap(x.display);
    std::vector<unsigned long> windows;
    const bool managed = x.ewmhWindowManagerRuns();
    if (auto stacking = managed ? x.windowList(x.root, x.clientListStacking) : std::nullopt) {
        windows.assign(stacking->rbegin(), stacking->rend());
    } else if (auto clients = managed ? x.windowList(x.root, x.clientList) : std::nullopt) {
        windows = std::move(*clients);
    } else {
        Window rootReturn = None, parent = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(x.display, x.root, &rootReturn, &parent, &children, &count)) {
            for (unsigned i = count; i-- > 0;)
                if (const Window client = x.clientOf(children[i]); client != None) windows.push_back(client);
            if (children != nullptr) XFree(children);
        }
    }
    std::vector<WindowHandle> result;
    for (unsigned long window : windows)
        if (window != None && !x.ownWindow(window)) result.push_back(window);
    return result;
}

std::string X11WindowSystem::caption(WindowHandle window, std::size_t maxChars) {
    Impl& x = *impl_;
    if (window == 0 || maxChars == 0) return {};
    ErrorTrap trap(x.display);
    if (std::optional<Property> name = x.property(window, x.wmName); name && name->type == x.utf8String)
        return utf8ToLatin1(name->bytes.data(), name->bytes.size(), maxChars);

    XTextProperty text{};
    if (!XGetWMName(x.display, window, &text) || text.value == nullptr) return {};
    std::string result;
    if (text.encoding == XA_STRING) {
        // STRING is Latin-1 already.
        const std::string bytes(reinterpret_cast<const char*>(text.value), text.nitems);
        result = bytes.substr(0, std::min(bytes.find('\0'), maxChars));
    } else {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(x.display, &text, &list, &count) >= Success && count > 0 && list != nullptr) {
            const std::string utf8 = list[0];
            result = utf8ToLatin1(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), maxChars);
        }
        if (list != nullptr) XFreeStringList(list);
    }
    XFree(text.value);
    return result;
}

bool X11WindowSystem::windowExists(WindowHandle window) {
    Impl& x = *impl_;
    if (window == 0) return false;
    ErrorTrap trap(x.display);
    XWindowAttributes attributes;
    const Status status = XGetWindowAttributes(x.display, window, &attributes);
    return status != 0 && !trap.failed();
}

void X11WindowSystem::bringToFront(WindowHandle window) {
    Impl& x = *impl_;
    if (window == 0) return;
    // Done only when the window manager agrees too: a request it has not handled yet would otherwise
    // move the focus later, in the middle of the keys.
    auto settled = [this, &x, window] {
        if (frontWindow() != window) return false;
        ErrorTrap trap(x.display);
        return !x.ewmhWindowManagerRuns() || x.activeWindowProperty() == window;
    };
    // Every piece of a command brings the client forward again. When it is in front already, the
    // request only raises it (the focus stays where it is), so there is nothing to wait for.
    const bool inFront = settled();
    {
        ErrorTrap trap(x.display);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = x.activeWindow;
        event.xclient.format = 32;
        // Source 2 (a pager): window managers honour those without focus-stealing prevention.
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = 0;
        XSendEvent(x.display, x.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XRaiseWindow(x.display, window);
        // Without a window manager nobody else moves the focus. Focusing a window that is not viewable
        // is a BadMatch, so only a viewable one is focused here.
        XWindowAttributes attributes;
        if (!inFront && XGetWindowAttributes(x.display, window, &attributes) && attributes.map_state == IsViewable)
            XSetInputFocus(x.display, window, RevertToParent, CurrentTime);
    }
    if (inFront) return;
    const auto deadline = std::chrono::steady_clock::now() + kActivationWait;
    while (!settled() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kActivationPoll);
}

// Keys go where the keyboard focus is. _NET_ACTIVE_WINDOW names the client when the focus is in a child
// window of it, but it lags behind the focus and can even name a window that has gone, so it is taken
// only when the focus agrees with it.
WindowHandle X11WindowSystem::frontWindow() {
    Impl& x = *impl_;
    ErrorTrap trap(x.display);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x.display, &focus, &revert);
    if (focus == PointerRoot) {
        Window rootReturn = None, child = None;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned mask = 0;
        XQueryPointer(x.display, x.root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
        focus = child;
    }
    if (focus == None || focus == x.root) return 0;
    if (const Window active = x.activeWindowProperty(); active != None && x.isWithin(focus, active)) return active;
    const Window topLevel = x.topLevelOf(focus);
    return topLevel == None ? 0 : x.clientOf(topLevel);
}

void X11WindowSystem::prepareToType(std::string_view text) {
    std::vector<KeySym> keysyms;
    for (const char c : text)
        if (const KeySym keysym = keysymFor(static_cast<unsigned char>(c)); keysym != NoSymbol) keysyms.push_back(keysym);
    ErrorTrap trap(impl_->display);
    impl_->keyboard->prepare(keysyms);
}

KeyResult X11WindowSystem::typeCharacter(unsigned char c) {
    const KeySym keysym = keysymFor(c);
    if (keysym == NoSymbol) return KeyResult::NoKey;
    ErrorTrap trap(impl_->display);
    const KeyResult result = impl_->keyboard->type(keysym);
    return trap.failed() ? KeyResult::Failed : result;
}

void X11WindowSystem::pause(int delayMs) {
    XSync(impl_->display, False);
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
}

}  // namespace qmk
