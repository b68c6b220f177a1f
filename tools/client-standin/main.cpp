// A stand-in for the game client: one window titled like the client, which shows the keys it receives
// and reports every line on standard output when Return arrives, so a test can compare what arrived.
//
//   client-standin [--title TEXT]       (default title "Ultima Online - Stand-in")
//
// Standard output, one report per line, flushed at once:
//   ready 0x<window id>   when the window is first mapped
//   line <bytes>          a line ended by Return; the bytes are Latin-1, as XLookupString gives them
//                         (a key that gives no text adds nothing)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

namespace {

constexpr const char* kDefaultTitle = "Ultima Online - Stand-in";
constexpr std::size_t kHistoryLines = 6;
constexpr int kLineHeight = 16;

// WM_NAME is STRING, i.e. Latin-1; the title comes in as UTF-8.
std::string latin1FromUtf8(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
        } else if ((lead >> 5) == 0x6 && i + 1 < utf8.size()) {
            const unsigned codepoint = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out.push_back(codepoint <= 0xFF ? static_cast<char>(codepoint) : '?');
            i += 2;
        } else {
            out.push_back('?');
            ++i;
            while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

void report(const std::string& kind, const std::string& text) {
    std::fwrite(kind.data(), 1, kind.size(), stdout);
    std::fputc(' ', stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setTitle(Display* display, Window window, const std::string& utf8Title) {
    const std::string latin1 = latin1FromUtf8(utf8Title);
    XChangeProperty(display, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(latin1.data()), static_cast<int>(latin1.size()));
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8Title.data()), static_cast<int>(utf8Title.size()));
}

// What a well-behaved client says about itself: its process and machine, that it takes the keyboard focus,
// and that the close button should ask rather than kill the connection.
void describeClient(Display* display, Window window, Atom deleteWindow) {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    XChangeProperty(display, window, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(host), static_cast<int>(std::strlen(host)));
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
    char name[] = "client-standin";
    XClassHint classHint{name, name};
    XSetClassHint(display, window, &classHint);
    Atom protocols[] = {deleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
}

void draw(Display* display, Window window, GC gc, const std::deque<std::string>& history,
          const std::string& current) {
    XClearWindow(display, window);
    int y = kLineHeight;
    for (const std::string& line : history) {
        XDrawString(display, window, gc, 8, y, line.data(), static_cast<int>(line.size()));
        y += kLineHeight;
    }
    const std::string prompt = "> " + current;
    XDrawString(display, window, gc, 8, y, prompt.data(), static_cast<int>(prompt.size()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string title = kDefaultTitle;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--title") == 0 && i + 1 < argc) {
            title = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--title TEXT]\n", argv[0]);
            return 2;
        }
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "client-standin: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 40, 40, 560, 8 * kLineHeight, 1,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    setTitle(display, window, title);
    describeClient(display, window, deleteWindow);
    XSelectInput(display, window, KeyPressMask | ExposureMask | StructureNotifyMask);

    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, screen));
    if (XFontStruct* font = XLoadQueryFont(display, "fixed")) XSetFont(display, gc, font->fid);
    XMapRaised(display, window);

    std::deque<std::string> history;
    std::string current;
    bool reportedReady = false;
    bool dirty = false;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
            case MapNotify:
                if (!reportedReady) {
                    char id[32];
                    std::snprintf(id, sizeof id, "0x%lx", window);
                    report("ready", id);
                    reportedReady = true;
                }
                break;
            case MappingNotify: XRefreshKeyboardMapping(&event.xmapping); break;
            case Expose: dirty = true; break;
            case KeyPress: {
                char text[32];
                KeySym keysym = NoSymbol;
                const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
                for (int i = 0; i < length; ++i) {
                    if (text[i] == '\r') {
                        report("line", current);
                        history.push_back(current);
                        if (history.size() > kHistoryLines) history.pop_front();
                        current.clear();
                    } else {
                        current.push_back(text[i]);
                    }
                }
                dirty = dirty || length > 0;
                break;
            }
            case ClientMessage:
                if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
                    XCloseDisplay(display);
                    return 0;
                }
                break;
            default: break;
        }
        // Drawing waits until the queue is empty, so a burst of keys costs one repaint.
        if (dirty && XPending(display) == 0) {
            draw(display, window, gc, history, current);
            dirty = false;
        }
    }
}
