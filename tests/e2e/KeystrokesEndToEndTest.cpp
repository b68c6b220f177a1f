// The keystroke injector against a real X server: the X11 back end types commands into the client
// stand-in, and the test compares the lines the stand-in received. Run it under run-under-xvfb.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "StandIn.h"
#include "console/CommandSender.h"
#include "console/SendKeys.h"
#include "x11/X11WindowSystem.h"

// Xlib last: its macros (None, Bool, Status) would clash with the headers above.
#include "ClientList.h"
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <thread>

namespace qmk {
namespace {

using e2e::StandIn;
using e2e::waitUntil;
using namespace std::chrono_literals;

class YesDialogs final : public Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    void warning(const std::string&, const std::string&) override {}
    Answer question(const std::string&, const std::string&) override { return Answer::Yes; }
};

// A window made by this test process itself, with only a Latin-1 WM_NAME (no _NET_WM_NAME).
class OwnWindow {
public:
    explicit OwnWindow(const std::string& latin1Title) : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
        XChangeProperty(display_, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(latin1Title.data()),
                        static_cast<int>(latin1Title.size()));
        const long pid = getpid();
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        XChangeProperty(display_, window_, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(host), static_cast<int>(std::strlen(host)));
        XMapWindow(display_, window_);
        XFlush(display_);
    }
    ~OwnWindow() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    unsigned long window() const { return window_; }

    // Whether the window manager has taken the window on.
    bool managed() const { return e2e::windowManagerLists(display_, window_); }

private:
    Display* display_;
    unsigned long window_ = 0;
};

// The user's own hands on the keyboard: keys held or locked from a connection of its own, all let go
// again when it ends.
class UserKeyboard {
public:
    UserKeyboard() : display_(XOpenDisplay(nullptr)) {}
    ~UserKeyboard() {
        if (display_ == nullptr) return;
        for (KeySym key : held_) XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), False, CurrentTime);
        XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, 0);
        XCloseDisplay(display_);
    }
    void hold(KeySym key) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), True, CurrentTime);
        XSync(display_, False);
        held_.push_back(key);
    }
    void release(KeySym key) {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, key), False, CurrentTime);
        XSync(display_, False);
        std::erase(held_, key);
    }
    void lockCapsLock() {
        XkbLockModifiers(display_, XkbUseCoreKbd, LockMask, LockMask);
        XSync(display_, False);
    }
    XkbStateRec state() {
        XkbStateRec state{};
        XkbGetState(display_, XkbUseCoreKbd, &state);
        return state;
    }

private:
    Display* display_;
    std::vector<KeySym> held_;
};

// Switches the X server's keyboard layout for a test and back to US, the layout Xvfb starts with.
class Layout {
public:
    explicit Layout(const std::string& layouts) {
        ok_ = std::system(("setxkbmap -layout " + layouts).c_str()) == 0;
    }
    ~Layout() { (void)std::system("setxkbmap -layout us"); }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

class KeystrokesEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        system_ = X11WindowSystem::open();
        // Stands for the tool's own window, which is in front when a button is clicked.
        ownWindow_ = std::make_unique<OwnWindow>("Quillmark");
    }
    static void TearDownTestSuite() {
        ownWindow_.reset();
        system_.reset();
    }

    void SetUp() override {
        ASSERT_NE(system_, nullptr) << "no X display: run this under tools/run-under-xvfb.sh";
        ASSERT_TRUE(waitUntil([] { return ownWindow_->managed(); }));
        // Every test starts from the tool's window in front, as when a button is clicked. This also takes
        // _NET_ACTIVE_WINDOW off the windows of the test before, whose ids X hands to the next programs.
        system_->bringToFront(ownWindow_->window());
        ASSERT_EQ(system_->frontWindow(), ownWindow_->window());
        TSendKeys::ResetLastFoundWindowForTests();
        keys_.emplace(*system_);
        sender_.emplace(*keys_, dialogs_, [] { return CommandOptions{}; });
    }

    void TearDown() override {
        if (!system_) return;
        // The window manager must be done with the windows of one test before the next test opens its
        // own, or it could still be moving the focus off them.
        ASSERT_TRUE(waitUntil([this] { return std::none_of(opened_.begin(), opened_.end(), listed); }))
            << "stand-in windows outlived their test";
    }

    static bool listed(WindowHandle window) {
        const std::vector<WindowHandle> windows = system_->topLevelWindows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }

    // Starts a stand-in and waits until the window manager lists its window; 0 if it never does. Whether
    // the window manager also activates a new window depends on its focus-stealing rules, so a test that
    // needs a window in front brings it there itself.
    WindowHandle open(StandIn& standIn) {
        if (!standIn.started()) return 0;
        const WindowHandle window = standIn.waitForWindow();
        if (window == 0) return 0;
        opened_.push_back(window);
        return waitUntil([window] { return listed(window); }) ? window : 0;
    }

    // Active and on top of the stacking order: the window manager updates the two one after the other.
    static void bringForward(WindowHandle window) {
        system_->bringToFront(window);
        ASSERT_TRUE(waitUntil(
            [window] {
                const std::vector<WindowHandle> windows = system_->topLevelWindows();
                return system_->frontWindow() == window && !windows.empty() && windows.front() == window;
            },
            2s));
    }

    // The client open, with another program's window in front of it, as when the user was writing notes.
    void openClientBehindNotes(StandIn& client, StandIn& notes) {
        ASSERT_NE(open(client), 0u);
        const WindowHandle notesWindow = open(notes);
        ASSERT_NE(notesWindow, 0u);
        bringForward(notesWindow);
    }

    // What reached a stand-in since its last Return: a Return typed into it reports the line so far.
    static std::optional<std::string> pendingText(StandIn& standIn, std::string_view title) {
        TSendKeys probe(*system_);
        probe.GetWindowHandle(title);
        if (!probe.SendKeys("\r").ok) return std::nullopt;
        return standIn.nextLine();
    }

    static inline std::unique_ptr<X11WindowSystem> system_;
    static inline std::unique_ptr<OwnWindow> ownWindow_;
    YesDialogs dialogs_;
    std::optional<TSendKeys> keys_;
    std::optional<CommandSender> sender_;
    std::vector<WindowHandle> opened_;
};

TEST_F(KeystrokesEndToEnd, CommandsArriveInTheClientAsTyped) {
    StandIn client("Ultima Online - Stand-in");
    const WindowHandle window = open(client);
    ASSERT_NE(window, 0u);

    std::string printable;
    for (char c = '!'; c <= '~'; ++c) printable.push_back(c);

    struct Case {
        const char* what;
        std::vector<std::string> pieces;  // one piece: SendStuff; more: an assembled command
        std::string expected;
    };
    const Case cases[] = {
        {"fixed command", {"setmovable 1"}, ".setmovable 1"},
        {"underscore needs Shift", {"setprop strength_mod 5"}, ".setprop strength_mod 5"},
        {"hex argument", {"makeshipdeed 0x4000"}, ".makeshipdeed 0x4000"},
        {"upper case and Shift punctuation", {"bcast Hello, World! (Test) #1 ~ok?"},
         ".bcast Hello, World! (Test) #1 ~ok?"},
        {"every printable ASCII character", {"bcast " + printable}, ".bcast " + printable},
        // Not on a US layout: typed through a borrowed spare key. The capital checks that the borrowed
        // key does not turn into a lower/upper case pair.
        {"Latin-1 letters the layout lacks", {"bcast ", "Caf\xE9 ma\xF1" "ana \xC9t\xE9 \xBF?"},
         ".bcast Caf\xE9 ma\xF1" "ana \xC9t\xE9 \xBF?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommandOutcome outcome = c.pieces.size() == 1 ? sender_->SendStuff(c.pieces[0])
                                                            : sender_->SendAssembled(c.pieces);
        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
        EXPECT_EQ(keys_->WindowHandle(), window);
        EXPECT_EQ(client.nextLine(), c.expected);
    }
}

TEST_F(KeystrokesEndToEnd, TheClientIsBroughtForwardFromAnotherActiveWindow) {
    StandIn client("Ultima Online - Stand-in");
    StandIn notes("Notes");
    ASSERT_NO_FATAL_FAILURE(openClientBehindNotes(client, notes));

    const CommandOutcome outcome = sender_->SendStuff("setmovable 1");
    EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
    EXPECT_EQ(client.nextLine(), ".setmovable 1");
    EXPECT_EQ(pendingText(notes, "Notes"), "");
}

TEST_F(KeystrokesEndToEnd, NothingIsTypedOnceTheClientHasClosed) {
    StandIn client("Ultima Online - Stand-in");
    StandIn notes("Notes");
    ASSERT_NO_FATAL_FAILURE(openClientBehindNotes(client, notes));
    const CommandOutcome first = sender_->SendStuff("setmovable 1");
    ASSERT_EQ(first.kind, CommandOutcome::Kind::Typed) << first.message;
    ASSERT_EQ(client.nextLine(), ".setmovable 1");
    const WindowHandle closed = keys_->WindowHandle();

    client.close();
    ASSERT_TRUE(waitUntil([closed] { return !system_->windowExists(closed); }));
    const CommandOutcome outcome = sender_->SendStuff("setmovable 0");

    EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Refused);
    EXPECT_FALSE(outcome.message.empty());
    EXPECT_EQ(outcome.typed, "");
    // The search found nothing, so the last window found stays the target: the closed one.
    EXPECT_EQ(keys_->WindowHandle(), closed);
    EXPECT_EQ(pendingText(notes, "Notes"), "");
}

TEST_F(KeystrokesEndToEnd, TheTopMostMatchingClientIsTaken) {
    StandIn first("Ultima Online - First");
    StandIn second("Ultima Online - Second");
    const WindowHandle firstWindow = open(first);
    const WindowHandle secondWindow = open(second);
    ASSERT_NE(firstWindow, 0u);
    ASSERT_NE(secondWindow, 0u);

    // Each order is tried, so a list read bottom-to-top cannot pass by the order the windows opened in.
    for (const WindowHandle top : {firstWindow, secondWindow, firstWindow}) {
        bringForward(top);
        keys_->GetWindowHandle(kClientTitle);
        EXPECT_EQ(keys_->WindowHandle(), top);
    }
}

TEST_F(KeystrokesEndToEnd, WindowsOfThisProgramAreNeverTargets) {
    StandIn client("Ultima Online - Stand-in");
    const WindowHandle clientWindow = open(client);
    ASSERT_NE(clientWindow, 0u);
    // Opened last, so it is on top; its title would match.
    OwnWindow own("Ultima Online - this program");
    ASSERT_TRUE(waitUntil([&own] { return own.managed(); }));

    const std::vector<WindowHandle> windows = system_->topLevelWindows();
    EXPECT_EQ(std::count(windows.begin(), windows.end(), own.window()), 0);
    keys_->GetWindowHandle(kClientTitle);
    EXPECT_EQ(keys_->WindowHandle(), clientWindow);
}

TEST_F(KeystrokesEndToEnd, CaptionsAreLatin1AndCutByCharacters) {
    // The stand-in sets a UTF-8 _NET_WM_NAME; the own window only a Latin-1 WM_NAME.
    StandIn utf8("\xC3\x9Cn\xC3\xAF" "code \xCE\xA9 Notes");
    const WindowHandle utf8Window = open(utf8);
    ASSERT_NE(utf8Window, 0u);
    OwnWindow latin1("Caf\xE9 Notes");
    ASSERT_TRUE(waitUntil([&latin1] { return latin1.managed(); }));

    struct Case {
        WindowHandle window;
        std::size_t maxChars;
        std::string expected;
    };
    const Case cases[] = {
        {utf8Window, 100, "\xDCn\xEF" "code ? Notes"},
        {utf8Window, 4, "\xDCn\xEF" "c"},
        {latin1.window(), 100, "Caf\xE9 Notes"},
        {latin1.window(), 4, "Caf\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(system_->caption(c.window, c.maxChars), c.expected);
    }
}

TEST_F(KeystrokesEndToEnd, ALockedCapsLockDoesNotChangeTheTextAndStaysLocked) {
    StandIn client("Ultima Online - Stand-in");
    ASSERT_NE(open(client), 0u);
    UserKeyboard user;
    user.lockCapsLock();

    const CommandOutcome outcome = sender_->SendStuff("bcast Hello, World");

    EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
    EXPECT_EQ(client.nextLine(), ".bcast Hello, World");
    EXPECT_TRUE(user.state().locked_mods & LockMask);
}

TEST_F(KeystrokesEndToEnd, AModifierTheUserHoldsIsWaitedForAndNeverReleased) {
    StandIn client("Ultima Online - Stand-in");
    ASSERT_NE(open(client), 0u);

    {
        SCOPED_TRACE("Ctrl let go soon after the click: the command waits for it and arrives as typed");
        UserKeyboard user;
        user.hold(XK_Control_L);
        std::thread letGo([&user] {
            std::this_thread::sleep_for(150ms);
            user.release(XK_Control_L);
        });
        const CommandOutcome outcome = sender_->SendStuff("setmovable 1");
        letGo.join();
        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
        EXPECT_EQ(client.nextLine(), ".setmovable 1");
    }
    {
        SCOPED_TRACE("Shift kept down: nothing is typed rather than a wrong command, and Shift stays down");
        UserKeyboard user;
        user.hold(XK_Shift_L);
        const CommandOutcome outcome = sender_->SendStuff("setmovable 1");
        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Refused);
        EXPECT_TRUE(user.state().base_mods & ShiftMask);
        user.release(XK_Shift_L);
        EXPECT_EQ(pendingText(client, kClientTitle), "");
    }
}

TEST_F(KeystrokesEndToEnd, TextArrivesAsTypedOnOtherLayouts) {
    StandIn client("Ultima Online - Stand-in");
    ASSERT_NE(open(client), 0u);

    struct Case {
        const char* layouts;
        std::string text;
    };
    const Case cases[] = {
        // y and z swapped; @ { [ ] } \ | need AltGr; umlauts on their own keys.
        {"de", "bcast yz @{[]}\\| \xE4\xF6\xFC\xDF"},
        // Digits need Shift.
        {"fr", "setmovable 1 0x4000"},
        // Cyrillic active: Latin letters are in the second group.
        {"ru,us", "bcast Hello, World_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layouts);
        Layout layout(c.layouts);
        ASSERT_TRUE(layout.ok());
        UserKeyboard user;
        const int groupBefore = user.state().locked_group;

        const CommandOutcome outcome = sender_->SendStuff(c.text);

        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
        EXPECT_EQ(client.nextLine(), "." + c.text);
        EXPECT_EQ(user.state().locked_group, groupBefore);
    }
}

// A character the layout lacks, lent a spare key right after the layout changed. Lending the key in the
// middle of the line, while the client was still fetching the layout change, lost the letter in about
// 1 run of 20: the client's Xlib missed the second change. Repeat it (--gtest_repeat=300) when working
// on the keyboard code.
TEST_F(KeystrokesEndToEnd, ABorrowedKeyRightAfterALayoutChangeArrives) {
    StandIn client("Ultima Online - Stand-in");
    ASSERT_NE(open(client), 0u);
    Layout layout("de");
    ASSERT_TRUE(layout.ok());
    const CommandOutcome outcome = sender_->SendStuff("bcast \xE4 \xE9");
    EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed) << outcome.message;
    EXPECT_EQ(client.nextLine(), ".bcast \xE4 \xE9");
}

}  // namespace
}  // namespace qmk
