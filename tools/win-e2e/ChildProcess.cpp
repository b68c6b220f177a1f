#include "ChildProcess.h"

#include <algorithm>
#include <thread>

namespace qmk::wine {

namespace {

constexpr auto kPollEvery = 5ms;

// A pipe whose write end the child inherits; our read end stays ours, so the pipe closes when the child
// (and every copy of the write end) has gone.
bool makePipe(HANDLE& readEnd, HANDLE& writeEnd) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    return true;
}

// Appends what is waiting; false when the pipe is closed and empty.
bool drain(HANDLE& pipe, std::string& into) {
    if (pipe == nullptr) return false;
    for (;;) {
        DWORD waiting = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) {
            CloseHandle(pipe);
            pipe = nullptr;
            return false;
        }
        if (waiting == 0) return true;
        char chunk[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, chunk, std::min<DWORD>(waiting, sizeof chunk), &got, nullptr) || got == 0) return true;
        into.append(chunk, got);
    }
}

}  // namespace

std::wstring QuoteArgument(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
    // Backslashes are literal unless they come before a quote, where they are doubled.
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

ChildProcess::ChildProcess(const std::wstring& program, const std::vector<std::wstring>& args, Errors errors) {
    std::wstring commandLine = QuoteArgument(program);
    for (const std::wstring& arg : args) commandLine += L" " + QuoteArgument(arg);

    HANDLE outputWrite = nullptr, errorWrite = nullptr;
    if (!makePipe(outputPipe_, outputWrite)) return;
    if (errors == Errors::Captured && !makePipe(errorPipe_, errorWrite)) {
        CloseHandle(outputWrite);
        return;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outputWrite;
    startup.hStdError = errorWrite != nullptr ? errorWrite : GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &info)) {
        process_ = info.hProcess;
        CloseHandle(info.hThread);
    }
    // Only the child holds the write ends now, so the pipes close when it ends.
    CloseHandle(outputWrite);
    if (errorWrite != nullptr) CloseHandle(errorWrite);
}

ChildProcess::~ChildProcess() {
    terminate();
    if (outputPipe_ != nullptr) CloseHandle(outputPipe_);
    if (errorPipe_ != nullptr) CloseHandle(errorPipe_);
}

bool ChildProcess::pump() {
    const bool outputOpen = drain(outputPipe_, output_);
    const bool errorsOpen = drain(errorPipe_, errors_);
    return outputOpen || errorsOpen;
}

std::optional<DWORD> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    if (process_ == nullptr) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        pump();
        std::this_thread::sleep_for(kPollEvery);
    }
    // What the process wrote just before it ended is still in the pipes.
    while (pump() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPollEvery);
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

std::optional<std::string> ChildProcess::nextLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool open = true;
    for (;;) {
        const std::size_t end = output_.find('\n');
        if (end != std::string::npos) {
            std::string line = output_.substr(0, end);
            output_.erase(0, end + 1);
            return line;
        }
        if (!open || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        const std::size_t before = output_.size();
        open = pump();
        if (output_.size() == before) std::this_thread::sleep_for(kPollEvery);
    }
}

void ChildProcess::terminate() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, 10000);
    }
    CloseHandle(process_);
    process_ = nullptr;
}

}  // namespace qmk::wine
