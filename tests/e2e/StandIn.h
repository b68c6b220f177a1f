#pragma once
// Test-side handle on a running client stand-in (tools/client-standin): starts it, reads its reports,
// and ends it. Every wait has a deadline, so a test that goes wrong fails instead of hanging.
#include <sys/types.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "StandInReports.h"

namespace qmk::e2e {

using namespace std::chrono_literals;

class StandIn {
public:
    // Starts a stand-in whose window has this title; check started().
    explicit StandIn(const std::string& title);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    bool started() const { return pid_ > 0; }
    // The window id once the window is mapped; 0 if that did not happen in time.
    unsigned long waitForWindow(std::chrono::milliseconds timeout = 5s);
    // The next line the stand-in received (without its Return), if one arrives in time.
    std::optional<std::string> nextLine(std::chrono::milliseconds timeout = 3s);
    // Lines that have arrived so far, without waiting.
    std::deque<std::string> takeArrivedLines();
    // Ends the process and waits for it; its window goes with it.
    void close();

private:
    std::optional<std::string> nextReport(const std::string& kind, std::chrono::milliseconds timeout);
    enum class Read { Data, Nothing, Closed };
    Read readSome(std::chrono::milliseconds timeout);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffer_;
    standin::Reports reports_;
};

// Polls until the condition holds or the timeout passes; returns the condition's last value.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s);

}  // namespace qmk::e2e
