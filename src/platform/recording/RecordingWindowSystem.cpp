/*
 * Keeps windows in a vector in the order tests give them, and a front handle that bringToFront and
 * the test can change. typeCharacter appends each accepted character both to the whole log and to
 * the entry of the window in front at that moment. Then it calls the optional hook, which may move
 * the front window before the next character.
 */
#include "recording/RecordingWindowSystem.h"

#include <algorithm>

namespace qmk {

void RecordingWindowSystem::setWindows(std::vector<Window> windows) { windows_ = std::move(windows); }

void RecordingWindowSystem::addWindow(WindowHandle handle, std::string caption) {
    windows_.push_back({handle, std::move(caption)});
}

void RecordingWindowSystem::closeWindow(WindowHandle handle) {
    std::erase_if(windows_, [handle](const Window& w) { return w.handle == handle; });
    // Characters typed after the front window closes are logged under handle 0.
    if (front_ == handle) front_ = 0;
}

std::string RecordingWindowSystem::typedInto(WindowHandle handle) const {
    auto it = typedInto_.find(handle);
    return it == typedInto_.end() ? std::string() : it->second;
}

// Announcements are not cleared here.
void RecordingWindowSystem::clearTyped() {
    typedInto_.clear();
    typed_.clear();
    bringToFrontCalls_ = 0;
}

std::vector<WindowHandle> RecordingWindowSystem::topLevelWindows() {
    std::vector<WindowHandle> handles;
    for (const Window& w : windows_) handles.push_back(w.handle);
    return handles;
}

std::string RecordingWindowSystem::caption(WindowHandle window, std::size_t maxChars) {
    // substr stops at the caption's end when maxChars is larger.
    for (const Window& w : windows_)
        if (w.handle == window) return w.caption.substr(0, maxChars);
    return {};
}

bool RecordingWindowSystem::windowExists(WindowHandle window) {
    return std::any_of(windows_.begin(), windows_.end(), [window](const Window& w) { return w.handle == window; });
}

void RecordingWindowSystem::bringToFront(WindowHandle window) {
    // Counted even when the call has no effect.
    ++bringToFrontCalls_;
    if (bringToFrontWorks_ && windowExists(window)) front_ = window;
}

KeyResult RecordingWindowSystem::typeCharacter(unsigned char c) {
    // A missing key is not logged and the hook is not called.
    if (missingKeys_.find(static_cast<char>(c)) != std::string::npos) return KeyResult::NoKey;
    typed_.push_back(static_cast<char>(c));
    typedInto_[front_].push_back(static_cast<char>(c));
    // The count includes this character: 1 after the first.
    if (afterKey_) afterKey_(static_cast<int>(typed_.size()));
    return KeyResult::Typed;
}

}  // namespace qmk
