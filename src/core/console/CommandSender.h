#pragma once
// Turns a command into keys in the game client: the command character, the command, its arguments and,
// when asked for, Enter. Every call reads the current options, so a change on the Setup tab takes
// effect with the next command.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/SendKeys.h"
#include "ui/Dialogs.h"

namespace qmk {

struct CommandOptions {
    std::string commandCharacter = ".";
    bool sendEnter = true;
    bool critical = true;
    int keyDelayMs = 0;
    // The title test's text; empty stands for the usual one.
    std::string clientTitle = std::string(kClientTitle);
};

struct CommandOutcome {
    enum class Kind { Typed, Refused, Declined, Guarded };
    Kind kind = Kind::Guarded;
    std::string typed;    // what was typed, for the status bar ("\r" shown as nothing)
    std::string message;  // why nothing (or not everything) was typed
    std::string window;   // the whole caption of the window the keys went to (or were meant for)
    int skipped = 0;      // characters the keyboard layout has no key for
};

class CommandSender {
public:
    using OptionsSource = std::function<CommandOptions()>;
    // Told about every command that typed something or was refused; the app shows it in the status bar.
    using Reporter = std::function<void(const CommandOutcome&)>;

    CommandSender(TSendKeys& keys, Dialogs& dialogs, OptionsSource options);
    void setReporter(Reporter reporter) { reporter_ = std::move(reporter); }

    // A fixed command: the command character trimmed, then the text, then Enter if asked for.
    CommandOutcome SendStuff(std::string_view text);
    // A critical command: asks first (title "Confirm") when critical commands are to be confirmed.
    CommandOutcome SendCritical(std::string_view text, const std::string& question);
    // A command assembled from pieces: the command character as it stands (not trimmed), each piece
    // typed in order, then Enter if asked for.
    CommandOutcome SendAssembled(const std::vector<std::string>& pieces);

    // The text the title test looks for now.
    std::string clientTitle() const;

private:
    // Fixed commands trim the command character; assembled ones type it as the user left it.
    enum class CommandCharacter { Trimmed, AsItStands };
    CommandOutcome send(CommandCharacter character, const std::vector<std::string_view>& pieces);
    CommandOutcome report(CommandOutcome outcome);

    TSendKeys& keys_;
    Dialogs& dialogs_;
    OptionsSource options_;
    Reporter reporter_;
};

}  // namespace qmk
