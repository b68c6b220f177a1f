// The Windows form of the game-client stand-in (plain user32, cross-built with mingw-w64): one window
// titled like the client, which shows the characters it receives and reports every line on standard
// output when Return arrives, as the X11 stand-in does.
//
//   client-standin.exe [--title TEXT] [--keep-front] [--report-keys]
//
//   --title TEXT     window title (default "Ultima Online - Stand-in")
//   --keep-front     take the foreground back whenever another window gets it: a program that will not
//                    give way, for the tests of a client that cannot be brought forward
//   --report-keys    also report every character as it arrives, so a test can act between two keys
//
// Standard output, one report per line ending in a bare LF, flushed at once:
//   ready 0x<window handle>   once the window is shown
//   line <bytes>              a line ended by Return; the bytes are Latin-1 (a character beyond Latin-1
//                             arrives as '?')
//   key <byte>                with --report-keys: one character of the line being typed
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

namespace {

constexpr const wchar_t* kDefaultTitle = L"Ultima Online - Stand-in";
constexpr const wchar_t* kClassName = L"QuillmarkClientStandIn";
constexpr std::size_t kHistoryLines = 6;
constexpr int kLineHeight = 16;
constexpr UINT_PTR kKeepFrontTimer = 1;
constexpr UINT kKeepFrontEveryMs = 10;
constexpr UINT kTakeFront = WM_APP + 1;

struct State {
    std::deque<std::string> history;
    std::string current;
    bool keepFront = false;
    bool reportKeys = false;
};
State gState;

void report(const char* kind, const std::string& text) {
    std::fputs(kind, stdout);
    std::fputc(' ', stdout);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::wstring widen(const std::string& latin1) {
    std::wstring wide;
    for (unsigned char c : latin1) wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

void paint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
    int y = 4;
    for (const std::string& line : gState.history) {
        const std::wstring text = widen(line);
        TextOutW(dc, 8, y, text.c_str(), static_cast<int>(text.size()));
        y += kLineHeight;
    }
    const std::wstring prompt = L"> " + widen(gState.current);
    TextOutW(dc, 8, y, prompt.c_str(), static_cast<int>(prompt.size()));
    EndPaint(window, &ps);
}

// WM_CHAR carries UTF-16: each character arrives once, whether it came from a key of the layout or
// as a KEYEVENTF_UNICODE event.
void receive(HWND window, wchar_t character) {
    if (character == L'\r') {
        report("line", gState.current);
        gState.history.push_back(gState.current);
        if (gState.history.size() > kHistoryLines) gState.history.pop_front();
        gState.current.clear();
    } else {
        const char byte = character <= 0xFF ? static_cast<char>(character) : '?';
        gState.current.push_back(byte);
        if (gState.reportKeys) report("key", std::string(1, byte));
    }
    InvalidateRect(window, nullptr, TRUE);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR: receive(window, static_cast<wchar_t>(wParam)); return 0;
        case WM_PAINT: paint(window); return 0;
        case WM_ACTIVATE:
            // Taken back as soon as this window hears it lost the foreground; the timer catches what
            // the message does not.
            if (gState.keepFront && LOWORD(wParam) == WA_INACTIVE) PostMessageW(window, kTakeFront, 0, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        case kTakeFront: SetForegroundWindow(window); return 0;
        case WM_TIMER:
            if (wParam == kKeepFrontTimer && GetForegroundWindow() != window) SetForegroundWindow(window);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

int usage() {
    std::fputs("usage: client-standin.exe [--title TEXT] [--keep-front] [--report-keys]\n", stderr);
    return 2;
}

}  // namespace

// The wide entry point (mingw: -municode), so a title beyond the ANSI code page survives.
int wmain(int argc, wchar_t** argv) {
    // The reports are bytes: no CR before each LF, as on the X11 stand-in.
    _setmode(_fileno(stdout), _O_BINARY);
    std::wstring title = kDefaultTitle;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--title" && i + 1 < argc) {
            title = argv[++i];
        } else if (arg == L"--keep-front") {
            gState.keepFront = true;
        } else if (arg == L"--report-keys") {
            gState.reportKeys = true;
        } else {
            return usage();
        }
    }

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kClassName;
    if (RegisterClassW(&windowClass) == 0) {
        std::fprintf(stderr, "client-standin: cannot register the window class (error %lu)\n", GetLastError());
        return 1;
    }
    const HWND window = CreateWindowExW(0, kClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 560,
                                        8 * kLineHeight + 40, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        std::fprintf(stderr, "client-standin: cannot create the window (error %lu)\n", GetLastError());
        return 1;
    }
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    if (gState.keepFront) {
        SetForegroundWindow(window);
        SetTimer(window, kKeepFrontTimer, kKeepFrontEveryMs, nullptr);
    }
    char id[32];
    std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window)));
    report("ready", id);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
