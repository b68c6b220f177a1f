#ifdef _WIN32

#include "win32/Win32WindowSystem.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace qmk {

namespace {

constexpr DWORD kFrontWaitMs = 500;
constexpr DWORD kFrontPollMs = 10;
// Captions longer than this are never needed: the title test reads a few more characters than the title.
constexpr std::size_t kLongestCaption = 32767;

HWND ToHwnd(WindowHandle handle) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(handle)); }
WindowHandle FromHwnd(HWND hwnd) { return static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(hwnd)); }

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
    if (!IsWindowVisible(hwnd)) return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    // Our own windows are never a target: keys typed into the tool would press its focused button.
    if (process == GetCurrentProcessId()) return TRUE;
    try {
        reinterpret_cast<std::vector<WindowHandle>*>(param)->push_back(FromHwnd(hwnd));
    } catch (...) {
        // No exception may unwind through user32's frames; stop with what we have.
        return FALSE;
    }
    return TRUE;
}

// Keys are interpreted with the layout of the thread that owns the front window, which need not be ours
// (each thread can have its own layout), so the lookup uses that layout.
HKL FrontWindowLayout() {
    HWND front = GetForegroundWindow();
    return GetKeyboardLayout(front ? GetWindowThreadProcessId(front, nullptr) : 0);
}

INPUT VirtualKeyEvent(WORD vk, bool up, HKL layout) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // Games that read scan codes (DirectInput) ignore a key event whose scan code is 0.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyExA(vk, MAPVK_VK_TO_VSC, layout));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT UnicodeEvent(wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = static_cast<WORD>(character);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// One character's events go out in one SendInput call: the system inserts them as a block, so a key the
// user presses meanwhile cannot land between our Shift and our key. SendInput (unlike keybd_event) also
// says when it was blocked, for instance by a client running with higher rights.
template <std::size_t N>
KeyResult Send(std::array<INPUT, N>& inputs, UINT count) {
    const UINT sent = SendInput(count, inputs.data(), sizeof(INPUT));
    if (sent == count) return KeyResult::Typed;
    if (sent > 0) {
        // Part of the block went in: let go of anything that may have been left held down.
        std::array<INPUT, N> release{};
        UINT releases = 0;
        for (UINT i = 0; i < count; ++i) {
            if ((inputs[i].ki.dwFlags & KEYEVENTF_KEYUP) != 0) continue;
            release[releases] = inputs[i];
            release[releases].ki.dwFlags |= KEYEVENTF_KEYUP;
            ++releases;
        }
        SendInput(releases, release.data(), sizeof(INPUT));
    }
    return KeyResult::Failed;
}

// A Latin-1 character the layout has no plain key for goes in as the character itself. Bytes 0x80-0x9F
// are left out: they are control codes in Latin-1 but printable in the ANSI code page VkKeyScanA reads,
// so neither meaning can be trusted.
bool TypableAsUnicode(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }

// Asks the layout what the key gives with these modifiers. Flag 4 keeps the dead-key state untouched
// (Windows 10 1607 on); older systems ignore it and leave the accent pending in our own thread, which
// the Space lookup then flushes.
bool IsDeadKey(BYTE vk, BYTE shiftState, HKL layout) {
    std::array<BYTE, 256> keys{};
    if (shiftState & 1) keys[VK_SHIFT] = 0x80;
    if (shiftState & 2) keys[VK_CONTROL] = 0x80;
    if (shiftState & 4) keys[VK_MENU] = 0x80;
    std::array<wchar_t, 8> produced{};
    const UINT scanCode = MapVirtualKeyExA(vk, MAPVK_VK_TO_VSC, layout);
    if (ToUnicodeEx(vk, scanCode, keys.data(), produced.data(), static_cast<int>(produced.size()), 4, layout) >= 0)
        return false;
    const std::array<BYTE, 256> noKeys{};
    ToUnicodeEx(VK_SPACE, MapVirtualKeyExA(VK_SPACE, MAPVK_VK_TO_VSC, layout), noKeys.data(), produced.data(),
                static_cast<int>(produced.size()), 4, layout);
    return true;
}

KeyResult TypeUnicode(unsigned char c) {
    std::array<INPUT, 2> inputs{UnicodeEvent(static_cast<wchar_t>(c), false), UnicodeEvent(static_cast<wchar_t>(c), true)};
    return Send(inputs, 2);
}

}  // namespace

std::vector<WindowHandle> Win32WindowSystem::topLevelWindows() {
    std::vector<WindowHandle> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::string Win32WindowSystem::caption(WindowHandle window, std::size_t maxChars) {
    const std::size_t wanted = std::min(maxChars, kLongestCaption);
    // GetWindowTextA counts the terminating NUL in its limit.
    std::string text(wanted + 1, '\0');
    const int length = GetWindowTextA(ToHwnd(window), text.data(), static_cast<int>(wanted + 1));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

bool Win32WindowSystem::windowExists(WindowHandle window) { return window != 0 && IsWindow(ToHwnd(window)) != FALSE; }

void Win32WindowSystem::bringToFront(WindowHandle window) {
    HWND target = ToHwnd(window);
    if (window == 0 || !IsWindow(target)) return;
    // A minimised client would take the foreground without showing its input line.
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    SetForegroundWindow(target);
    if (GetForegroundWindow() != target) {
        // Windows refuses the foreground to a process that did not receive the last input (the command
        // line helper, or a click that was not ours). A thread that shares the input state of the
        // current foreground thread is allowed, so share it for the moment of the request.
        HWND front = GetForegroundWindow();
        const DWORD frontThread = front ? GetWindowThreadProcessId(front, nullptr) : 0;
        const DWORD self = GetCurrentThreadId();
        const bool attached = frontThread != 0 && frontThread != self && AttachThreadInput(self, frontThread, TRUE);
        BringWindowToTop(target);
        SetForegroundWindow(target);
        if (attached) AttachThreadInput(self, frontThread, FALSE);
    }
    // The switch is asynchronous; the caller checks frontWindow() right after, so give it a moment.
    const ULONGLONG deadline = GetTickCount64() + kFrontWaitMs;
    while (GetForegroundWindow() != target && GetTickCount64() < deadline) Sleep(kFrontPollMs);
}

WindowHandle Win32WindowSystem::frontWindow() { return FromHwnd(GetForegroundWindow()); }

KeyResult Win32WindowSystem::typeCharacter(unsigned char c) {
    const HKL layout = FrontWindowLayout();
    if (c == 13) {
        std::array<INPUT, 2> inputs{VirtualKeyEvent(VK_RETURN, false, layout), VirtualKeyEvent(VK_RETURN, true, layout)};
        return Send(inputs, 2);
    }

    const SHORT scan = VkKeyScanExA(static_cast<CHAR>(c), layout);
    const BYTE vk = LOBYTE(scan);
    const BYTE shiftState = HIBYTE(scan);
    const bool noKey = scan == -1 || vk == 0xFF;
    // A dead key on its own types nothing and changes the next character (^ then a gives â on many
    // European layouts), so such a character goes in as itself as well.
    const bool deadKey = !noKey && IsDeadKey(vk, shiftState, layout);
    if (noKey || deadKey) return TypableAsUnicode(c) ? TypeUnicode(c) : KeyResult::NoKey;

    // High byte of VkKeyScan: 1 Shift, 2 Ctrl, 4 Alt (Ctrl+Alt is AltGr). Held around the key, let go
    // in reverse order.
    std::array<WORD, 3> modifiers{};
    UINT modifierCount = 0;
    if (shiftState & 1) modifiers[modifierCount++] = VK_SHIFT;
    if (shiftState & 2) modifiers[modifierCount++] = VK_CONTROL;
    if (shiftState & 4) modifiers[modifierCount++] = VK_MENU;

    std::array<INPUT, 8> inputs{};
    UINT count = 0;
    for (UINT i = 0; i < modifierCount; ++i) inputs[count++] = VirtualKeyEvent(modifiers[i], false, layout);
    inputs[count++] = VirtualKeyEvent(vk, false, layout);
    inputs[count++] = VirtualKeyEvent(vk, true, layout);
    for (UINT i = modifierCount; i > 0; --i) inputs[count++] = VirtualKeyEvent(modifiers[i - 1], true, layout);
    return Send(inputs, count);
}

void Win32WindowSystem::pause(int delayMs) {
    // SendInput has queued the keys already; sleeping gives the client time to take them one by one.
    if (delayMs > 0) Sleep(static_cast<DWORD>(delayMs));
}

}  // namespace qmk

#endif  // _WIN32
