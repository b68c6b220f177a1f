#include "x11/X11Keyboard.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <thread>
#include <vector>

namespace qmk::x11 {

namespace {

using namespace std::chrono_literals;

// A modifier still held from the click or shortcut that started the command gets this long to be let
// go; typing "Ctrl+s" where "s" was meant is worse than typing nothing.
constexpr auto kModifierReleaseWait = 500ms;
constexpr auto kModifierPoll = 10ms;

// How long a spare key keeps its borrowed symbol after its last use. Xlib in the target program looks a
// key up in the server's map as it stands when the event is handled (after a mapping change it refetches
// the map then), so a key emptied too soon would reach the target as a key without a symbol. Every
// mapping change also makes the window manager and the desktop re-read the keyboard, which slows the
// target down further: hence a borrowed key is kept for the rest of the line and reused.
constexpr auto kSpareKeySettle = 200ms;

int groupOfKey(XkbDescPtr xkb, KeyCode keycode, int group) {
    const int groups = XkbKeyNumGroups(xkb, keycode);
    if (group < groups) return group;
    const unsigned char info = XkbKeyGroupInfo(xkb, keycode);
    switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange: return groups - 1;
        case XkbRedirectIntoRange: {
            const int target = XkbOutOfRangeGroupNumber(info);
            return target < groups ? target : 0;
        }
        default: return group % groups;
    }
}

bool isLockOrGroupKeysym(KeySym keysym) {
    switch (keysym) {
        case XK_Caps_Lock:
        case XK_Shift_Lock:
        case XK_Num_Lock:
        case XK_Scroll_Lock:
        case XK_Mode_switch:
        case XK_ISO_Lock:
        case XK_ISO_Level3_Lock:
        case XK_ISO_Level5_Lock:
            return true;
        default: return false;
    }
}

}  // namespace

Keyboard::Keyboard(Display* display, int xkbEventBase) : display_(display), xkbEventBase_(xkbEventBase) {
    const unsigned changes = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
    XkbSelectEvents(display_, XkbUseCoreKbd, changes, changes);
}

Keyboard::~Keyboard() {
    giveBackAll();
    if (xkb_ != nullptr) XkbFreeKeyboard(xkb_, 0, True);
}

// This display connection selects no other events, so everything queued is about the key map.
void Keyboard::noteMapChanges() {
    bool changed = false;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) {
            changed = true;
        } else if (event.type == xkbEventBase_) {
            const int kind = reinterpret_cast<XkbAnyEvent*>(&event)->xkb_type;
            if (kind == XkbMapNotify || kind == XkbNewKeyboardNotify) changed = true;
        }
    }
    if (changed && xkb_ != nullptr) {
        XkbFreeKeyboard(xkb_, 0, True);
        xkb_ = nullptr;
    }
}

bool Keyboard::ensureMap() {
    if (xkb_ != nullptr) return true;
    xkb_ = XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask | XkbKeyActionsMask | XkbModifierMapMask,
                     XkbUseCoreKbd);
    if (xkb_ == nullptr) return false;

    // For each real modifier, a key that sets it while held. A key whose action sets the modifier is
    // the sure choice (the Mod5 row also lists Mode_switch, which switches the group instead); keys
    // without actions fall back to the core modifier map.
    std::fill(std::begin(modifierKey_), std::end(modifierKey_), KeyCode{0});
    KeyCode fallback[8] = {};
    numLockMask_ = 0;
    for (int keycode = xkb_->min_key_code; keycode <= xkb_->max_key_code; ++keycode) {
        const unsigned modmap = xkb_->map->modmap[keycode];
        if (modmap == 0 || XkbKeyNumGroups(xkb_, keycode) == 0) continue;
        const KeySym base = XkbKeySymEntry(xkb_, keycode, 0, 0);
        if (base == XK_Num_Lock) numLockMask_ |= modmap;
        if (isLockOrGroupKeysym(base)) continue;
        unsigned sets = 0;
        if (XkbKeyHasActions(xkb_, keycode)) {
            const XkbAction* action = XkbKeyActionEntry(xkb_, keycode, 0, 0);
            if (action->type == XkbSA_SetMods)
                sets = (action->mods.flags & XkbSA_UseModMapMods) ? modmap : action->mods.mask;
        }
        for (int bit = 0; bit < 8; ++bit) {
            const unsigned mask = 1u << bit;
            if ((sets & mask) && modifierKey_[bit] == 0) modifierKey_[bit] = static_cast<KeyCode>(keycode);
            if ((modmap & mask) && fallback[bit] == 0) fallback[bit] = static_cast<KeyCode>(keycode);
        }
    }
    for (int bit = 0; bit < 8; ++bit)
        if (modifierKey_[bit] == 0) modifierKey_[bit] = fallback[bit];
    return true;
}

// The modifiers to hold for a level of a key type, preferring the fewest. Lock-type modifiers are never
// used: toggling Caps Lock or Num Lock to reach a level would show on the user's keyboard.
std::optional<unsigned> Keyboard::modsForLevel(XkbKeyTypePtr type, int level) const {
    if (level == 0) return 0u;
    std::optional<unsigned> best;
    for (int i = 0; i < type->map_count; ++i) {
        const XkbKTMapEntryRec& entry = type->map[i];
        if (!entry.active || entry.level != level) continue;
        const unsigned mods = entry.mods.mask;
        if (mods & (LockMask | numLockMask_)) continue;
        bool pressable = true;
        for (int bit = 0; bit < 8; ++bit)
            if ((mods & (1u << bit)) && modifierKey_[bit] == 0) pressable = false;
        if (pressable && (!best || std::popcount(mods) < std::popcount(*best))) best = mods;
    }
    return best;
}

// Prefers the active group (no group switch), then the fewest modifiers, then the lowest keycode.
std::optional<Keyboard::Stroke> Keyboard::find(KeySym keysym, int activeGroup) const {
    std::optional<Stroke> best;
    int bestRank = 0;
    for (int keycode = xkb_->min_key_code; keycode <= xkb_->max_key_code; ++keycode) {
        const int groups = XkbKeyNumGroups(xkb_, keycode);
        if (groups == 0 || xkb_->map->modmap[keycode] != 0) continue;
        const int active = groupOfKey(xkb_, static_cast<KeyCode>(keycode), activeGroup);
        for (int group = 0; group < groups; ++group) {
            XkbKeyTypePtr type = XkbKeyKeyType(xkb_, keycode, group);
            for (int level = 0; level < type->num_levels; ++level) {
                if (XkbKeySymEntry(xkb_, keycode, level, group) != keysym) continue;
                const std::optional<unsigned> mods = modsForLevel(type, level);
                if (!mods) continue;
                const int rank = (group == active ? 0 : 100) + std::popcount(*mods);
                if (!best || rank < bestRank) {
                    best = Stroke{static_cast<KeyCode>(keycode), *mods, group == active ? -1 : group};
                    bestRank = rank;
                }
            }
        }
    }
    return best;
}

// A keycode with no symbols and no modifier role: borrowing it changes nothing the user types.
KeyCode Keyboard::spareKeycode() const {
    for (int keycode = xkb_->max_key_code; keycode >= xkb_->min_key_code; --keycode) {
        const bool lent = std::any_of(borrowed_.begin(), borrowed_.end(),
                                      [keycode](const Borrowed& b) { return b.keycode == keycode; });
        if (!lent && XkbKeyNumGroups(xkb_, keycode) == 0 && xkb_->map->modmap[keycode] == 0)
            return static_cast<KeyCode>(keycode);
    }
    return 0;
}

std::optional<XkbStateRec> Keyboard::stateWithoutHeldModifiers(unsigned allowed) {
    const auto deadline = std::chrono::steady_clock::now() + kModifierReleaseWait;
    for (;;) {
        XkbStateRec state;
        if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return std::nullopt;
        if ((state.base_mods & ~allowed & ~numLockMask_) == 0) return state;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kModifierPoll);
    }
}

KeyResult Keyboard::press(const Stroke& stroke) {
    // Modifiers the user holds are never released by us: a needed one is used as it is, any other is
    // waited for.
    const std::optional<XkbStateRec> state = stateWithoutHeldModifiers(stroke.mods);
    if (!state) return KeyResult::Failed;

    const unsigned locksToLift = state->locked_mods & ~stroke.mods & ~numLockMask_;
    const unsigned latchesToDrop = state->latched_mods & ~stroke.mods;
    if (latchesToDrop != 0) XkbLatchModifiers(display_, XkbUseCoreKbd, latchesToDrop, 0);
    if (locksToLift != 0) XkbLockModifiers(display_, XkbUseCoreKbd, locksToLift, 0);
    if (stroke.group >= 0) XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(stroke.group));

    const unsigned active = state->base_mods | (state->latched_mods & ~latchesToDrop) |
                            (state->locked_mods & ~locksToLift);
    std::vector<KeyCode> held;
    for (int bit = 0; bit < 8; ++bit) {
        const unsigned mask = 1u << bit;
        if ((stroke.mods & mask) && !(active & mask)) {
            XTestFakeKeyEvent(display_, modifierKey_[bit], True, CurrentTime);
            held.push_back(modifierKey_[bit]);
        }
    }
    XTestFakeKeyEvent(display_, stroke.keycode, True, CurrentTime);
    XTestFakeKeyEvent(display_, stroke.keycode, False, CurrentTime);
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(display_, *it, False, CurrentTime);

    if (stroke.group >= 0) XkbLockGroup(display_, XkbUseCoreKbd, static_cast<unsigned>(state->locked_group));
    if (locksToLift != 0) XkbLockModifiers(display_, XkbUseCoreKbd, locksToLift, locksToLift);
    XSync(display_, False);
    lastPress_ = std::chrono::steady_clock::now();
    return KeyResult::Typed;
}

std::vector<Keyboard::Borrowed>::iterator Keyboard::borrowedFor(KeySym keysym) {
    return std::find_if(borrowed_.begin(), borrowed_.end(), [keysym](const Borrowed& b) { return b.keysym == keysym; });
}

std::vector<Keyboard::Borrowed>::iterator Keyboard::lend(KeySym keysym) {
    KeyCode keycode = spareKeycode();
    if (keycode == 0 && !borrowed_.empty()) {
        // All spare keys are lent out: take back the one unused longest.
        auto oldest = std::min_element(borrowed_.begin(), borrowed_.end(), [](const Borrowed& a, const Borrowed& b) {
            return a.lastUsed < b.lastUsed;
        });
        keycode = oldest->keycode;
        giveBack(oldest);
    }
    if (keycode == 0) return borrowed_.end();
    // Both levels carry the symbol: a lone letter would be read by the core rules as a lower/upper
    // case pair, and a lone capital would then type its small letter.
    KeySym both[2] = {keysym, keysym};
    XChangeKeyboardMapping(display_, keycode, 2, both, 1);
    return borrowed_.insert(borrowed_.end(), Borrowed{keycode, keysym, std::chrono::steady_clock::now()});
}

void Keyboard::prepare(const std::vector<KeySym>& keysyms) {
    runNeeds_ = keysyms;
    giveBackSettled();
    noteMapChanges();
    if (!ensureMap()) return;
    XkbStateRec state;
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return;
    bool lent = false;
    for (KeySym keysym : keysyms) {
        if (borrowedFor(keysym) != borrowed_.end()) continue;
        if (find(keysym, state.group)) continue;
        // Never more than the spare keys: taking one back here would empty a key of this very run.
        if (spareKeycode() == 0) break;
        if (!lent) {
            // The target may still be reading the keys of the run before; it must be done with them
            // (and with fetching any map change they brought) before the map changes again.
            const auto idle = lastPress_ + kSpareKeySettle;
            if (std::chrono::steady_clock::now() < idle) std::this_thread::sleep_until(idle);
        }
        lend(keysym);
        lent = true;
    }
    if (lent) XSync(display_, False);
}

KeyResult Keyboard::typeThroughSpareKey(KeySym keysym) {
    auto borrowed = borrowedFor(keysym);
    if (borrowed == borrowed_.end()) borrowed = lend(keysym);
    if (borrowed == borrowed_.end()) return KeyResult::NoKey;
    const KeyResult result = press(Stroke{borrowed->keycode, 0, -1});
    borrowed->lastUsed = std::chrono::steady_clock::now();
    return result;
}

void Keyboard::giveBack(std::vector<Borrowed>::iterator borrowed) {
    const auto settled = borrowed->lastUsed + kSpareKeySettle;
    if (std::chrono::steady_clock::now() < settled) std::this_thread::sleep_until(settled);
    KeySym empty[1] = {NoSymbol};
    XChangeKeyboardMapping(display_, borrowed->keycode, 1, empty, 1);
    XSync(display_, False);
    borrowed_.erase(borrowed);
}

void Keyboard::giveBackAll() {
    while (!borrowed_.empty()) giveBack(borrowed_.begin());
}

void Keyboard::giveBackSettled() {
    const auto now = std::chrono::steady_clock::now();
    for (auto it = borrowed_.begin(); it != borrowed_.end();) {
        const bool wanted = std::find(runNeeds_.begin(), runNeeds_.end(), it->keysym) != runNeeds_.end();
        if (!wanted && it->lastUsed + kSpareKeySettle <= now) {
            giveBack(it);
            it = borrowed_.begin();
        } else {
            ++it;
        }
    }
}

KeyResult Keyboard::type(KeySym keysym) {
    giveBackSettled();
    noteMapChanges();
    if (!ensureMap()) return KeyResult::Failed;
    XkbStateRec state;
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return KeyResult::Failed;
    const bool onLayout = borrowedFor(keysym) == borrowed_.end();
    std::optional<Stroke> stroke = onLayout ? find(keysym, state.group) : std::nullopt;
    const KeyResult result = stroke ? press(*stroke) : typeThroughSpareKey(keysym);
    // A line is done: the keys lent for it go back.
    if (keysym == XK_Return) {
        runNeeds_.clear();
        giveBackAll();
    }
    return result;
}

}  // namespace qmk::x11
