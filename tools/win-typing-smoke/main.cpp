// A console check of the Windows keystroke back end on a real desktop: lists the windows the title
// search sees, and types into the game client exactly as the tool would.
//
//   win-typing-smoke                      list visible top-level windows, in the system's order
//   win-typing-smoke --send TEXT          find "Ultima Online" and type TEXT (no command character, no Enter)
//   win-typing-smoke --command TEXT       type ".TEXT" and Enter, as a fixed command button does
//   win-typing-smoke --delay MS ...       wait MS milliseconds after every key
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "console/CommandSender.h"
#include "console/SendKeys.h"
#include "win32/Win32WindowSystem.h"

namespace {

// The smoke program never sends a critical command, so every question is answered No.
class ConsoleDialogs final : public qmk::Dialogs {
public:
    void information(const std::string& title, const std::string& text) override {
        std::cout << title << ": " << text << '\n';
    }
    void warning(const std::string& title, const std::string& text) override {
        std::cerr << title << ": " << text << '\n';
    }
    qmk::Answer question(const std::string& title, const std::string& text) override {
        std::cerr << title << ": " << text << " (answered No)\n";
        return qmk::Answer::No;
    }
};

int Usage() {
    std::cerr << "usage: win-typing-smoke [--delay MS] [--send TEXT | --command TEXT]\n";
    return 2;
}

void ListWindows(qmk::WindowSystem& system) {
    const qmk::WindowHandle front = system.frontWindow();
    for (qmk::WindowHandle window : system.topLevelWindows()) {
        std::printf("%c 0x%08llx  %s\n", window == front ? '*' : ' ', static_cast<unsigned long long>(window),
                    system.caption(window, 200).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    int delayMs = 0;
    std::string mode;
    std::string text;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        if (arg == "--delay") {
            delayMs = std::atoi(argv[++i]);
        } else if (arg == "--send" || arg == "--command") {
            mode = arg;
            text = argv[++i];
        } else {
            return Usage();
        }
    }

    qmk::Win32WindowSystem system;
    qmk::TSendKeys keys(system);
    keys.setKeyDelayMs(delayMs);

    if (mode.empty()) {
        ListWindows(system);
        return 0;
    }
    if (mode == "--send") {
        keys.GetWindowHandle(qmk::kClientTitle);
        const qmk::SendResult result = keys.SendKeys(text);
        std::printf("typed %d, skipped %d\n", result.typed, result.skipped);
        if (!result.ok) std::fprintf(stderr, "%s\n", result.error.c_str());
        return result.ok ? 0 : 1;
    }

    ConsoleDialogs dialogs;
    qmk::CommandSender sender(keys, dialogs, [delayMs] {
        qmk::CommandOptions options;
        options.keyDelayMs = delayMs;
        return options;
    });
    const qmk::CommandOutcome outcome = sender.SendStuff(text);
    std::printf("typed \"%s\"\n", outcome.typed.c_str());
    if (outcome.kind != qmk::CommandOutcome::Kind::Typed) {
        std::fprintf(stderr, "%s\n", outcome.message.c_str());
        return 1;
    }
    return 0;
}
