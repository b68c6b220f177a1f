#pragma once
// Typing speed and accuracy, the same on every back end: types many random commands into a client
// stand-in through the command sender and reports how many characters arrived wrong or not at all, and
// the time per command. Each platform's program opens its window system and stand-in and hands over
// how to collect the lines that arrived.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/CommandSender.h"
#include "console/SendKeys.h"

namespace qmk::measure {

using Clock = std::chrono::steady_clock;

struct Options {
    int commands = 1000;
    std::size_t length = 40;  // the whole command as typed, command character included
    unsigned seed = 1;
    bool latin1 = false;      // adds letters a US layout lacks
};

// --commands N --length L --seed S --latin1; false (after the usage on stderr) on anything else.
inline bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--commands") == 0 && i + 1 < argc) {
            options.commands = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--length") == 0 && i + 1 < argc) {
            options.length = static_cast<std::size_t>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            options.seed = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--latin1") == 0) {
            options.latin1 = true;
        } else {
            std::fprintf(stderr, "usage: %s [--commands N] [--length L] [--seed S] [--latin1]\n", argv[0]);
            return false;
        }
    }
    return options.commands > 0 && options.length >= 2;
}

// Edit distance between two long texts, within a band around the diagonal: lost or extra characters
// shift the texts against each other by little, and a full table would not fit.
inline std::size_t BandedEditDistance(const std::string& a, const std::string& b, std::size_t band) {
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

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// How the program reads its stand-in: every line that has arrived so far, without waiting; and the next
// line, waiting up to three seconds (nothing when none came).
struct Arrivals {
    std::function<std::vector<std::string>()> takeArrived;
    std::function<std::optional<std::string>()> nextLine;
};

// Types the commands and prints the report; the exit status is 0 when everything arrived unchanged.
inline int Run(WindowSystem& system, const Options& options, const Arrivals& arrivals) {
    // Letters of both cases, digits, every ASCII punctuation mark and the blank.
    std::string alphabet;
    for (char c = ' '; c <= '~'; ++c) alphabet.push_back(c);
    if (options.latin1) alphabet += "\xE9\xE8\xE0\xF1\xFC\xF6\xC9\xD1\xDF\xE7";
    std::mt19937 random(options.seed);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);

    class NoDialogs final : public Dialogs {
    public:
        void information(const std::string&, const std::string&) override {}
        void warning(const std::string&, const std::string&) override {}
        Answer question(const std::string&, const std::string&) override { return Answer::Yes; }
    } dialogs;
    TSendKeys keys(system);
    CommandSender sender(keys, dialogs, [] { return CommandOptions{}; });

    std::string expected, arrived;
    std::vector<double> perCommand;
    int refused = 0, linesArrived = 0;
    auto collect = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) arrived += line + "\n";
        linesArrived += static_cast<int>(lines.size());
    };
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < options.commands; ++i) {
        std::string text;
        for (std::size_t k = 1; k < options.length; ++k) text.push_back(alphabet[pick(random)]);
        expected += "." + text + "\n";
        const Clock::time_point before = Clock::now();
        const CommandOutcome outcome = sender.SendStuff(text);
        perCommand.push_back(Milliseconds(Clock::now() - before));
        if (outcome.kind != CommandOutcome::Kind::Typed) {
            ++refused;
            std::fprintf(stderr, "command %d refused: %s\n", i, outcome.message.c_str());
        }
        collect(arrivals.takeArrived());
    }
    const Clock::time_point typed = Clock::now();
    while (linesArrived < options.commands) {
        const std::optional<std::string> line = arrivals.nextLine();
        if (!line) break;
        collect({*line});
    }
    const Clock::time_point received = Clock::now();

    const std::size_t errors = BandedEditDistance(expected, arrived, 512);
    if (errors != 0) {
        // The first few lines that differ, for finding out why.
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
    const std::size_t characters = static_cast<std::size_t>(options.commands) * options.length;
    std::printf("commands typed:            %d of %zu characters each (%zu characters%s)\n", options.commands,
                options.length, characters, options.latin1 ? ", with Latin-1 letters" : "");
    std::printf("commands refused:          %d\n", refused);
    std::printf("lines arrived:             %d\n", linesArrived);
    std::printf("characters wrong/missing:  %zu (edit distance, Returns included)\n", errors);
    std::printf("time per command:          mean %.2f ms, median %.2f ms, 99th %.2f ms, max %.2f ms\n",
                total / options.commands, perCommand[perCommand.size() / 2],
                perCommand[std::min(perCommand.size() - 1, perCommand.size() * 99 / 100)], perCommand.back());
    std::printf("typing:                    %.0f ms in all; last line arrived %.0f ms after the last key\n",
                Milliseconds(typed - start), Milliseconds(received - typed));
    // A back end may return once the keys are queued; this is how fast the stand-in actually took them in.
    std::printf("delivered:                 %.2f ms per command, first key to last line\n",
                Milliseconds(received - start) / options.commands);
    return errors == 0 && refused == 0 ? 0 : 3;
}

}  // namespace qmk::measure
