// Types many random commands into the Windows client stand-in as fast as the Windows back end goes and
// reports how many characters arrived wrong or not at all, and the time per command. Run it under wine
// (tools/win-e2e/run-under-wine.sh BUILD_DIR BUILD_DIR/win-typing-measure.exe) or on a Windows desktop:
//
//   win-typing-measure.exe [--commands N] [--length L] [--seed S] [--latin1]
//
// --length counts the whole command as typed, command character included. --latin1 adds letters that a
// US layout lacks, which go in as Unicode characters.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "StandIn.h"
#include "TypingMeasure.h"
#include "win32/Win32WindowSystem.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    qmk::measure::Options options;
    if (!qmk::measure::ParseOptions(argc, argv, options)) return 2;

    qmk::Win32WindowSystem system;
    qmk::wine::StandIn client(L"Ultima Online - Stand-in");
    const qmk::WindowHandle window = client.waitForWindow();
    const auto upBy = Clock::now() + 10s;
    auto listed = [&] {
        const auto windows = system.topLevelWindows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    };
    while (window != 0 && !listed() && Clock::now() < upBy) std::this_thread::sleep_for(5ms);
    if (window == 0 || !listed()) {
        std::fprintf(stderr, "the client stand-in did not come up\n");
        return 1;
    }
    const qmk::measure::Arrivals arrivals{[&client] { return client.linesArrivedWithin(0ms); },
                                          [&client] { return client.nextLine(3s); }};
    return qmk::measure::Run(system, options, arrivals);
}
