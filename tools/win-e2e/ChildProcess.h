#pragma once
// A Windows program started by a test with its standard output (and, if asked, its standard error) on
// pipes, read without blocking so that every wait has a deadline: a test that goes wrong fails instead
// of hanging. The process is ended when the object goes.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qmk::wine {

using namespace std::chrono_literals;

class ChildProcess {
public:
    enum class Errors { Inherited, Captured };
    ChildProcess(const std::wstring& program, const std::vector<std::wstring>& args,
                 Errors errors = Errors::Inherited);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return process_ != nullptr; }
    // Collects output until the process has ended; its exit code, or nothing if it is still running
    // when the timeout passes.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout);
    // The next line of standard output (without its LF) that arrives in time; taken out of output().
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout);
    // Standard output not taken as lines yet, and standard error when captured.
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    // Ends the process at once, as a crash or the task manager would, and waits for it.
    void terminate();

private:
    // Reads whatever is waiting on the pipes; false once both are closed.
    bool pump();

    HANDLE process_ = nullptr;
    HANDLE outputPipe_ = nullptr;
    HANDLE errorPipe_ = nullptr;
    std::string output_;
    std::string errors_;
};

// One argument quoted the way the C runtime splits a command line again.
std::wstring QuoteArgument(const std::wstring& arg);
// The folder this test program was started from, where the programs it runs lie beside it.
std::wstring ProgramFolder();

}  // namespace qmk::wine
