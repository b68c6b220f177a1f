#pragma once
// Types one character at a time with XTest on the layout the user has at that moment.
//
// The XKB key map is cached and thrown away whenever the server announces a change (layout switch,
// xmodmap, our own spare-key remap), so a layout change between two keys is honoured without fetching
// the whole map for every key.
//
// A character is looked for in the active layout group first, then in the other groups (the group is
// switched for that one key), and only then typed through a spare keycode lent to it: a keycode without
// symbols is mapped to the character, and emptied again once the line is done (after Return) and the
// target has had a moment to read the key. A key unused for that long, and not wanted by the text being
// typed, is given back before the next key in any case, and all of them when the keyboard is closed.
//
// Spare keys are lent out before a run of keys starts (prepare), not between two keys: Xlib in the
// target forgets a change to the key map that reaches it while it is fetching an earlier change, and it
// fetches changes when it looks up a key. A change made while the target reads the keys of the line
// could thus be lost, and the borrowed key read as a key without a symbol.
#include <X11/Xlib.h>
#include <X11/XKBlib.h>

#include <chrono>
#include <optional>
#include <vector>

#include "console/WindowSystem.h"

namespace qmk::x11 {

class Keyboard {
public:
    // xkbEventBase: from XkbQueryExtension on the same display.
    Keyboard(Display* display, int xkbEventBase);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // The caller holds an ErrorTrap on the display for both.
    // Lends spare keys to the symbols of the coming run that the layout lacks.
    void prepare(const std::vector<KeySym>& keysyms);
    KeyResult type(KeySym keysym);

private:
    struct Borrowed {
        KeyCode keycode;
        KeySym keysym;
        std::chrono::steady_clock::time_point lastUsed;
    };
    struct Stroke {
        KeyCode keycode = 0;
        unsigned mods = 0;  // real modifiers the level needs
        int group = 0;
    };

    void noteMapChanges();
    bool ensureMap();
    std::optional<Stroke> find(KeySym keysym, int activeGroup) const;
    std::optional<unsigned> modsForLevel(XkbKeyTypePtr type, int level) const;
    KeyCode spareKeycode() const;
    KeyResult press(const Stroke& stroke);
    // The spare key lent to this symbol; end() when none is.
    std::vector<Borrowed>::iterator borrowedFor(KeySym keysym);
    std::vector<Borrowed>::iterator lend(KeySym keysym);
    KeyResult typeThroughSpareKey(KeySym keysym);
    void giveBack(std::vector<Borrowed>::iterator borrowed);
    void giveBackSettled();
    void giveBackAll();
    // The keyboard state once no modifier outside `allowed` is held; nullopt if one stays down.
    std::optional<XkbStateRec> stateWithoutHeldModifiers(unsigned allowed);

    Display* display_;
    int xkbEventBase_;
    XkbDescPtr xkb_ = nullptr;
    KeyCode modifierKey_[8] = {};  // a key that sets each real modifier while held; 0: none
    unsigned numLockMask_ = 0;
    std::vector<Borrowed> borrowed_;
    std::vector<KeySym> runNeeds_;  // symbols of the run being typed; their borrowed keys are kept
    std::chrono::steady_clock::time_point lastPress_;
};

}  // namespace qmk::x11
