#pragma once
// A window system that exists only in memory: tests set its windows, captions and front window, and read
// back every character typed and into which window it went. A hook can change the front window in the
// middle of a command.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/WindowSystem.h"

namespace qmk {

class RecordingWindowSystem final : public WindowSystem {
public:
    struct Window {
        WindowHandle handle;
        std::string caption;
    };

    // Windows in the system's order.
    void setWindows(std::vector<Window> windows);
    void addWindow(WindowHandle handle, std::string caption);
    void closeWindow(WindowHandle handle);
    void setFrontWindow(WindowHandle handle) { front_ = handle; }
    // When false, bringToFront has no effect (another program keeps the focus).
    void setBringToFrontWorks(bool works) { bringToFrontWorks_ = works; }
    // Characters the layout has no key for.
    void setMissingKeys(std::string characters) { missingKeys_ = std::move(characters); }
    // Called after each typed character with the number typed so far.
    void setAfterKeyHook(std::function<void(int)> hook) { afterKey_ = std::move(hook); }

    // What arrived in each window, and in all of them in order.
    std::string typedInto(WindowHandle handle) const;
    const std::string& typed() const { return typed_; }
    int bringToFrontCalls() const { return bringToFrontCalls_; }
    // Each text announced before typing, with the number of characters typed by then.
    struct Announcement {
        std::string text;
        std::size_t typedBefore;
    };
    const std::vector<Announcement>& announcements() const { return announcements_; }
    void clearTyped();

    std::vector<WindowHandle> topLevelWindows() override;
    std::string caption(WindowHandle window, std::size_t maxChars) override;
    bool windowExists(WindowHandle window) override;
    void bringToFront(WindowHandle window) override;
    WindowHandle frontWindow() override { return front_; }
    void prepareToType(std::string_view text) override { announcements_.push_back({std::string(text), typed_.size()}); }
    KeyResult typeCharacter(unsigned char c) override;
    void pause(int) override {}

private:
    std::vector<Window> windows_;
    WindowHandle front_ = 0;
    bool bringToFrontWorks_ = true;
    std::string missingKeys_;
    std::function<void(int)> afterKey_;
    std::map<WindowHandle, std::string> typedInto_;
    std::string typed_;
    int bringToFrontCalls_ = 0;
    std::vector<Announcement> announcements_;
};

}  // namespace qmk
