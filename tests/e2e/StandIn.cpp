#include "StandIn.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

extern char** environ;

namespace qmk::e2e {

StandIn::StandIn(const std::string& title) {
    int pipeFds[2];
    // If the pipe fails, pid_ and output_ both stay -1, so started() is false and every read
    // returns Closed.
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<std::string> args{QMK_CLIENT_STANDIN, "--title", title};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, QMK_CLIENT_STANDIN, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    output_ = pipeFds[0];
}

StandIn::~StandIn() {
    close();
    if (output_ >= 0) ::close(output_);
}

void StandIn::close() {
    // Returning on a reaped or absent child lets both close and the destructor call this safely.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

StandIn::Read StandIn::readSome(std::chrono::milliseconds timeout) {
    if (output_ < 0) return Read::Closed;
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return Read::Nothing;
    char chunk[4096];
    const ssize_t count = read(output_, chunk, sizeof chunk);
    if (count <= 0) return Read::Closed;
    buffer_.append(chunk, static_cast<std::size_t>(count));
    // A partial line stays in buffer_ until its newline arrives: "ready 0x1a\nli" files one report
    // and keeps "li".
    for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
        reports_.add(std::string_view(buffer_).substr(0, end));
        buffer_.erase(0, end + 1);
    }
    return Read::Data;
}

std::optional<std::string> StandIn::nextReport(const std::string& kind, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (std::optional<std::string> text = reports_.take(kind)) return text;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Reports of other kinds that arrive meanwhile are stored, and the loop checks again with
        // the shrinking time left.
        if (left <= 0ms || readSome(left) == Read::Closed) return std::nullopt;
    }
}

unsigned long StandIn::waitForWindow(std::chrono::milliseconds timeout) {
    const std::optional<std::string> id = nextReport("ready", timeout);
    // Base 16 accepts the "0x" prefix, so "0x1a00003" gives 0x1a00003.
    return id ? std::stoul(*id, nullptr, 16) : 0;
}

std::optional<std::string> StandIn::nextLine(std::chrono::milliseconds timeout) { return nextReport("line", timeout); }

std::deque<std::string> StandIn::takeArrivedLines() {
    // Reads with zero timeout until nothing more is waiting or the pipe is closed.
    while (readSome(0ms) == Read::Data) {
    }
    std::deque<std::string> lines;
    while (std::optional<std::string> line = reports_.take("line")) lines.push_back(std::move(*line));
    return lines;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        // A last check lets a condition that became true during the final sleep still count.
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace qmk::e2e
