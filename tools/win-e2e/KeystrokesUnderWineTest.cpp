// The Windows keystroke back end on a Windows desktop: win-typing-smoke.exe types commands into the
// Windows client stand-in, and each case compares what the stand-in received. Runs under wine on a
// private X server (tools/win-e2e/run-under-wine.sh), or on a real Windows desktop as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "StandIn.h"
#include "console/SendKeys.h"
#include "win32/Win32WindowSystem.h"

namespace qmk::wine {
namespace {

// How long a window must stay in front before a test relies on it.
constexpr auto kSettle = 300ms;

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

struct SmokeRun {
    std::optional<DWORD> exitCode;  // nothing: still running after the timeout (it was ended)
    std::string output;
    std::string errors;
};

// A run of win-typing-smoke.exe, started; finish() waits for it.
class Smoke {
public:
    explicit Smoke(const std::vector<std::wstring>& args)
        : process_(ProgramFolder() + L"win-typing-smoke.exe", args, ChildProcess::Errors::Captured) {}
    bool started() const { return process_.started(); }
    SmokeRun finish() {
        SmokeRun run;
        run.exitCode = process_.waitForExit(30s);
        run.output = process_.output();
        run.errors = process_.errors();
        return run;
    }

private:
    ChildProcess process_;
};

SmokeRun RunSmoke(const std::vector<std::wstring>& args) { return Smoke(args).finish(); }

class KeystrokesUnderWine : public ::testing::Test {
protected:
    void SetUp() override { TSendKeys::ResetLastFoundWindowForTests(); }

    bool listed(WindowHandle window) {
        const std::vector<WindowHandle> windows = system_.topLevelWindows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }

    // Waits until the stand-in's window is up and among the top-level windows; 0 if it never is.
    WindowHandle open(StandIn& standIn) {
        const WindowHandle window = standIn.waitForWindow();
        if (window == 0) return 0;
        return waitUntil([&] { return listed(window); }) ? window : 0;
    }

    // In front and first in the system's order, as after a click on it, and still so a moment later: the
    // window manager may yet hand the focus to, or raise, a window that has just opened, and wine follows
    // it. Raised as well as activated: under wine the foreground window need not be on top of the others.
    void bringForward(WindowHandle window) {
        auto inFront = [&] {
            const std::vector<WindowHandle> windows = system_.topLevelWindows();
            return system_.frontWindow() == window && !windows.empty() && windows.front() == window;
        };
        std::optional<std::chrono::steady_clock::time_point> since;
        ASSERT_TRUE(waitUntil([&] {
            if (!inFront()) {
                SetWindowPos(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window)), HWND_TOP, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE);
                system_.bringToFront(window);
                since.reset();
                return false;
            }
            if (!since) since = std::chrono::steady_clock::now();
            return std::chrono::steady_clock::now() - *since >= kSettle;
        }, 8s)) << "the test could not bring its window forward: " << desktop();
    }

    // The front window and the top-level windows in order, for failure messages.
    std::string desktop() {
        char front[32];
        std::snprintf(front, sizeof front, "front 0x%llx;", static_cast<unsigned long long>(system_.frontWindow()));
        std::string text = front;
        for (WindowHandle window : system_.topLevelWindows()) {
            char id[32];
            std::snprintf(id, sizeof id, " 0x%llx ", static_cast<unsigned long long>(window));
            text += id + ("\"" + system_.caption(window, 40) + "\"");
        }
        return text;
    }

    // What reached a stand-in since its last Return: a Return typed into it reports the line so far.
    std::optional<std::string> pendingText(StandIn& standIn, std::string_view title) {
        TSendKeys::ResetLastFoundWindowForTests();
        TSendKeys probe(system_);
        probe.GetWindowHandle(title);
        if (probe.WindowHandle() == 0 || !probe.SendKeys("\r").ok) return std::nullopt;
        return standIn.nextLine();
    }

    // The test program's own view of the desktop; its windows (it has none) would never be targets.
    Win32WindowSystem system_;
};

TEST_F(KeystrokesUnderWine, CommandsArriveInTheClientAsTyped) {
    StandIn client(L"Ultima Online - Stand-in");
    StandIn notes(L"Notes");
    const WindowHandle clientWindow = open(client);
    const WindowHandle notesWindow = open(notes);
    ASSERT_NE(clientWindow, 0u);
    ASSERT_NE(notesWindow, 0u);

    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable.push_back(c);
    struct Case {
        const char* what;
        std::string command;  // Latin-1, without the command character
    };
    const Case cases[] = {
        {"fixed command", "setmovable 1"},
        {"command with numbers", "createstack 3821 25"},
        {"Shift-heavy broadcast", "bcast HELLO World! @#$%^&*()_+{}|:\"<>?~ QUIT_NOW"},
        {"every printable ASCII character", "bcast " + printable},
        // A US layout has no key for these: they go in as Unicode characters.
        {"Latin-1 letters the layout lacks", "bcast Caf\xE9 ma\xF1" "ana \xC9t\xE9 \xBF? \xC0\xD6\xDF\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tool's window is in front when a button is clicked; the notes window stands for it.
        ASSERT_NO_FATAL_FAILURE(bringForward(notesWindow));
        const SmokeRun run = RunSmoke({L"--command", WidenLatin1(c.command)});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        EXPECT_EQ(client.nextLine(), "." + c.command);
    }
    EXPECT_EQ(pendingText(notes, "Notes"), "");
}

TEST_F(KeystrokesUnderWine, WithoutAClientNothingIsTyped) {
    StandIn notes(L"Notes");
    const WindowHandle notesWindow = open(notes);
    ASSERT_NE(notesWindow, 0u);
    ASSERT_NO_FATAL_FAILURE(bringForward(notesWindow));

    const SmokeRun run = RunSmoke({L"--command", L"setmovable 1"});

    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_NE(run.errors.find("No game client window found: nothing was typed."), std::string::npos) << run.errors;
    EXPECT_NE(run.output.find("typed \"\""), std::string::npos) << run.output;
    EXPECT_EQ(pendingText(notes, "Notes"), "");
}

TEST_F(KeystrokesUnderWine, AWindowThatWillNotGiveWayStopsTheCommand) {
    StandIn client(L"Ultima Online - Stand-in");
    ASSERT_NE(open(client), 0u);
    StandIn holder(L"Notes", {L"--keep-front"});
    const WindowHandle holderWindow = open(holder);
    ASSERT_NE(holderWindow, 0u);
    ASSERT_TRUE(waitUntil([&] { return system_.frontWindow() == holderWindow; }));

    // wine has no foreground lock, so the holder gives way for the moment until it takes the foreground
    // back. A short wait after each key spreads the command over far longer than that moment.
    const SmokeRun run = RunSmoke({L"--delay", L"20", L"--command", L"setmovable 1"});

    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_NE(run.errors.find("front"), std::string::npos) << run.errors;
    // No Enter reached either window: no half command was submitted anywhere.
    EXPECT_TRUE(client.linesArrivedWithin(300ms).empty());
    EXPECT_TRUE(holder.linesArrivedWithin(0ms).empty());
    // Typing stopped: the command did not arrive whole, in one window or split over both. (A key sent
    // in the moment the client was in front can land in the window that snatched the foreground
    // meanwhile; SendInput has no way to name its target.)
    const std::optional<std::string> inHolder = pendingText(holder, "Notes");
    ASSERT_TRUE(inHolder.has_value());
    holder.close();
    const std::optional<std::string> inClient = pendingText(client, "Ultima Online");
    ASSERT_TRUE(inClient.has_value());
    RecordProperty("holder", *inHolder);
    RecordProperty("client", *inClient);
    EXPECT_LT(inHolder->size() + inClient->size(), std::string(".setmovable 1").size())
        << "holder got \"" << *inHolder << "\", client \"" << *inClient << '"';
}

TEST_F(KeystrokesUnderWine, AClientClosedBetweenTwoKeysStopsTheCommand) {
    StandIn notes(L"Notes");
    ASSERT_NE(open(notes), 0u);
    StandIn client(L"Ultima Online - Stand-in", {L"--report-keys"});
    ASSERT_NE(open(client), 0u);

    // Slowly, so the client can be closed once two keys are in.
    Smoke smoke({L"--delay", L"250", L"--command", L"setmovable 1"});
    ASSERT_TRUE(smoke.started());
    ASSERT_EQ(client.nextKey(10s), ".");
    ASSERT_EQ(client.nextKey(), "s");
    client.close();
    const SmokeRun run = smoke.finish();

    EXPECT_EQ(run.exitCode, 1u) << run.output;
    EXPECT_FALSE(run.errors.empty());
    EXPECT_EQ(run.output.find("setmovable"), std::string::npos) << run.output;
    // Whatever window took the keyboard, nothing of the rest of the line, and no Enter, reached it.
    EXPECT_TRUE(notes.linesArrivedWithin(300ms).empty());
    EXPECT_EQ(pendingText(notes, "Notes"), "");
}

TEST_F(KeystrokesUnderWine, TheFirstClientInTheSystemsOrderReceivesTheLine) {
    StandIn first(L"Ultima Online - First");
    StandIn second(L"Ultima Online - Second");
    const WindowHandle firstWindow = open(first);
    const WindowHandle secondWindow = open(second);
    ASSERT_NE(firstWindow, 0u);
    ASSERT_NE(secondWindow, 0u);

    // Each order in turn, so that the order the windows opened in cannot pass for the system's order.
    struct Turn {
        WindowHandle top;
        StandIn& receiver;
        StandIn& other;
        const char* otherTitle;
    };
    const Turn turns[] = {
        {firstWindow, first, second, "Ultima Online - Second"},
        {secondWindow, second, first, "Ultima Online - First"},
        {firstWindow, first, second, "Ultima Online - Second"},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.top == firstWindow ? "first on top" : "second on top");
        ASSERT_NO_FATAL_FAILURE(bringForward(turn.top));
        const SmokeRun run = RunSmoke({L"--command", L"setmovable 1"});
        EXPECT_EQ(run.exitCode, 0u) << run.errors;
        EXPECT_EQ(turn.receiver.nextLine(), ".setmovable 1");
        EXPECT_EQ(pendingText(turn.other, turn.otherTitle), "");
    }
}

}  // namespace
}  // namespace qmk::wine
