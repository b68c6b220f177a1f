#include "StandIn.h"

namespace qmk::wine {

std::wstring WidenLatin1(const std::string& latin1) {
    std::wstring wide;
    for (unsigned char c : latin1) wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

namespace {
std::vector<std::wstring> standInArguments(const std::wstring& title, const std::vector<std::wstring>& options) {
    std::vector<std::wstring> args{L"--title", title};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}
}  // namespace

StandIn::StandIn(const std::wstring& title, const std::vector<std::wstring>& options)
    : process_(ProgramFolder() + L"client-standin.exe", standInArguments(title, options)) {}

std::optional<std::string> StandIn::nextReport(const std::string& kind, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (std::optional<std::string> text = reports_.take(kind)) return text;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) return std::nullopt;
        const std::optional<std::string> report = process_.nextLine(left);
        if (!report) return std::nullopt;
        reports_.add(*report);
    }
}

WindowHandle StandIn::waitForWindow(std::chrono::milliseconds timeout) {
    const std::optional<std::string> id = nextReport("ready", timeout);
    return id ? std::stoull(*id, nullptr, 16) : 0;
}

std::optional<std::string> StandIn::nextLine(std::chrono::milliseconds timeout) { return nextReport("line", timeout); }

std::optional<std::string> StandIn::nextKey(std::chrono::milliseconds timeout) { return nextReport("key", timeout); }

std::vector<std::string> StandIn::linesArrivedWithin(std::chrono::milliseconds settle) {
    std::vector<std::string> lines;
    const auto deadline = std::chrono::steady_clock::now() + settle;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        std::optional<std::string> line = nextLine(std::max(left, 0ms));
        if (!line) return lines;
        lines.push_back(std::move(*line));
    }
}

}  // namespace qmk::wine
