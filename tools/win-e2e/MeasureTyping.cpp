// Types many random commands into the Windows client stand-in as fast as the Windows back end goes and
// reports how many characters arrived wrong or not at all, and the time per command. Run it under wine
// (tools/win-e2e/run-under-wine.sh BUILD_DIR BUILD_DIR/win-typing-measure.exe) or on a Windows desktop:
//
//   win-typing-measure.exe [--commands N] [--length L] [--seed S] [--latin1]
//
// --length counts the whole command as typed, command character included. --latin1 adds letters that a
// US layout lacks, which go in as Unicode characters.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "StandIn.h"
#include "console/CommandSender.h"
#include "console/SendKeys.h"
#include "win32/Win32WindowSystem.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class NoDialogs final : public qmk::Dialogs {
public:
    void information(const std::string&, const std::string&) override {}
    void warning(const std::string&, const std::string&) override {}
    qmk::Answer question(const std::string&, const std::string&) override { return qmk::Answer::Yes; }
};

// Edit distance between two long texts, within a band around the diagonal: lost or extra characters
// shift the texts against each other by little, and a full table would not fit.
std::size_t bandedEditDistance(const std::string& a, const std::string& b, std::size_t band) {
    const std::size_t n = a.size(), m = b.size();
    const std::size_t beyond = n + m + 1;  // more than any distance ("far" is a Windows macro)
    if ((n > m ? n - m : m - n) > band) return std::max(n, m);
    std::vector<std::size_t> previous(m + 1, beyond), current(m + 1, beyond);
    for (std::size_t j = 0; j <= std::min(m, band); ++j) previous[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        std::fill(current.begin(), current.end(), beyond);
        const std::size_t from = i > band ? i - band : 0, to = std::min(m, i + band);
        if (from == 0) current[0] = i;
        for (std::size_t j = std::max<std::size_t>(from, 1); j <= to; ++j) {
            const std::size_t substitute = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({substitute, previous[j] + 1, current[j - 1] + 1});
        }
        std::swap(previous, current);
    }
    return previous[m];
}

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    int commands = 1000;
    std::size_t length = 40;
    unsigned seed = 1;
    bool latin1 = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--commands") == 0 && i + 1 < argc) {
            commands = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--length") == 0 && i + 1 < argc) {
            length = static_cast<std::size_t>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--latin1") == 0) {
            latin1 = true;
        } else {
            std::fprintf(stderr, "usage: %s [--commands N] [--length L] [--seed S] [--latin1]\n", argv[0]);
            return 2;
        }
    }
    if (commands <= 0 || length < 2) return 2;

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

    // Letters of both cases, digits, every ASCII punctuation mark and the blank.
    std::string alphabet;
    for (char c = ' '; c <= '~'; ++c) alphabet.push_back(c);
    if (latin1) alphabet += "\xE9\xE8\xE0\xF1\xFC\xF6\xC9\xD1\xDF\xE7";
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);

    qmk::TSendKeys keys(system);
    NoDialogs dialogs;
    qmk::CommandSender sender(keys, dialogs, [] { return qmk::CommandOptions{}; });

    std::string expected, arrived;
    std::vector<double> perCommand;
    int refused = 0, linesArrived = 0;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < commands; ++i) {
        std::string text;
        for (std::size_t k = 1; k < length; ++k) text.push_back(alphabet[pick(random)]);
        expected += "." + text + "\n";
        const Clock::time_point before = Clock::now();
        const qmk::CommandOutcome outcome = sender.SendStuff(text);
        perCommand.push_back(milliseconds(Clock::now() - before));
        if (outcome.kind != qmk::CommandOutcome::Kind::Typed) {
            ++refused;
            std::fprintf(stderr, "command %d refused: %s\n", i, outcome.message.c_str());
        }
        for (const std::string& line : client.linesArrivedWithin(0ms)) {
            arrived += line + "\n";
            ++linesArrived;
        }
    }
    const Clock::time_point typed = Clock::now();
    while (linesArrived < commands) {
        const std::optional<std::string> line = client.nextLine(3s);
        if (!line) break;
        arrived += *line + "\n";
        ++linesArrived;
    }
    const Clock::time_point received = Clock::now();

    const std::size_t errors = bandedEditDistance(expected, arrived, 512);
    if (errors != 0) {
        std::size_t e = 0, a = 0;
        for (int shown = 0; shown < 5 && e < expected.size() && a < arrived.size();) {
            const std::size_t eEnd = expected.find('\n', e), aEnd = arrived.find('\n', a);
            if (eEnd == std::string::npos || aEnd == std::string::npos) break;
            const std::string want = expected.substr(e, eEnd - e), got = arrived.substr(a, aEnd - a);
            if (want != got) {
                std::printf("typed:   %s\narrived: %s\n", want.c_str(), got.c_str());
                ++shown;
            }
            e = eEnd + 1;
            a = aEnd + 1;
        }
    }
    std::sort(perCommand.begin(), perCommand.end());
    double total = 0;
    for (double ms : perCommand) total += ms;
    const std::size_t characters = static_cast<std::size_t>(commands) * length;
    std::printf("commands typed:            %d of %zu characters each (%zu characters%s)\n", commands, length,
                characters, latin1 ? ", with Latin-1 letters" : "");
    std::printf("commands refused:          %d\n", refused);
    std::printf("lines arrived:             %d\n", linesArrived);
    std::printf("characters wrong/missing:  %zu (edit distance, Returns included)\n", errors);
    std::printf("time per command:          mean %.2f ms, median %.2f ms, 99th %.2f ms, max %.2f ms\n",
                total / commands, perCommand[perCommand.size() / 2],
                perCommand[std::min(perCommand.size() - 1, perCommand.size() * 99 / 100)], perCommand.back());
    std::printf("typing:                    %.0f ms in all; last line arrived %.0f ms after the last key\n",
                milliseconds(typed - start), milliseconds(received - typed));
    // SendInput returns once the keys are queued; this is how fast the stand-in actually took them in.
    std::printf("delivered:                 %.2f ms per command, first key to last line\n",
                milliseconds(received - start) / commands);
    return errors == 0 && refused == 0 ? 0 : 3;
}
