#pragma once
// Every button that types one unchanging command, with the tab and frame it sits in. The app builds the
// buttons from this table, so the caption, the command and the place of a button have one source.
#include <span>
#include <string_view>

namespace qmk {

struct FixedCommand {
    std::string_view tab;        // object name of the tab sheet
    std::string_view frame;      // caption of the group box; empty: directly on the tab
    std::string_view component;  // object name of the button
    std::string_view caption;
    std::string_view text;       // the command, without the command character; empty: does nothing
    std::string_view question;   // non-empty for the critical commands, which ask first
};

std::span<const FixedCommand> FixedCommands();
const FixedCommand* FindFixedCommand(std::string_view component);

}  // namespace qmk
