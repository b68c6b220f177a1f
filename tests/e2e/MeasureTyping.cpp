// Types many random commands into the client stand-in as fast as the X11 back end goes and reports how
// many characters arrived wrong or not at all, and the time per command. Run it on a private X server:
//
//   tools/run-under-xvfb.sh <build>/tests/e2e/typing_measure [--commands N] [--length L]
//                                                                  [--seed S] [--latin1]
//
// --length counts the whole command as typed, command character included. --latin1 adds letters that a
// US layout lacks, which go through the spare-key path.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "StandIn.h"
#include "TypingMeasure.h"
#include "x11/X11WindowSystem.h"

int main(int argc, char** argv) {
    qmk::measure::Options options;
    if (!qmk::measure::ParseOptions(argc, argv, options)) return 2;

    std::unique_ptr<qmk::X11WindowSystem> system = qmk::X11WindowSystem::open();
    if (!system) {
        std::fprintf(stderr, "no X display: run this under tools/run-under-xvfb.sh\n");
        return 1;
    }
    qmk::e2e::StandIn client("Ultima Online - Stand-in");
    const qmk::WindowHandle window = client.waitForWindow();
    const bool listed = window != 0 && qmk::e2e::waitUntil([&] {
        const auto windows = system->topLevelWindows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    });
    if (!listed) {
        std::fprintf(stderr, "the client stand-in did not come up\n");
        return 1;
    }
    const qmk::measure::Arrivals arrivals{[&client] {
                                              const auto lines = client.takeArrivedLines();
                                              return std::vector<std::string>(lines.begin(), lines.end());
                                          },
                                          [&client] { return client.nextLine(); }};
    return qmk::measure::Run(*system, options, arrivals);
}
