#pragma once
// The Windows client stand-in (client-standin.exe) as a test sees it: started beside the test program,
// its reports read with deadlines, ended when the object goes (or earlier, as a client that closes).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "StandInReports.h"
#include "console/WindowSystem.h"

namespace qmk::wine {

class StandIn {
public:
    // Options as client-standin.exe takes them (--keep-front, --report-keys).
    explicit StandIn(const std::wstring& title, const std::vector<std::wstring>& options = {});

    // The window once it is shown; 0 if that did not happen in time.
    WindowHandle waitForWindow(std::chrono::milliseconds timeout = 15s);
    // The next line the stand-in received (without its Return), if one arrives in time.
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout = 5s);
    // The next character reported with --report-keys.
    std::optional<std::string> nextKey(std::chrono::milliseconds timeout = 5s);
    // Lines that arrived within the given time, without waiting for more.
    std::vector<std::string> linesArrivedWithin(std::chrono::milliseconds settle);
    // Ends the program at once; its window goes with it.
    void close() { process_.terminate(); }

private:
    std::optional<std::string> nextReport(const std::string& kind, std::chrono::milliseconds timeout);

    ChildProcess process_;
    standin::Reports reports_;  // not asked for yet
};

// Latin-1 bytes as the wide text a command line carries.
std::wstring WidenLatin1(const std::string& latin1);

}  // namespace qmk::wine
