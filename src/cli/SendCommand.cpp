// quillmark-cli send [--no-enter] [--] WORD...: types the words, joined by single blanks, into the game
// client as a fixed command button does, with the command character, the Enter option, the key delay
// and the client window title of the tool's own TheQmk.INI.
#include <QFileInfo>
#include <memory>
#include <string>

#include "CliLocations.h"
#include "PlatformWindowSystem.h"
#include "Subcommands.h"
#include "console/CommandSender.h"
#include "files/PathText.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"
#include "ui/FixedAnswerDialogs.h"

namespace qmk::cli {

int RunSendCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    bool enter = true;
    bool optionsEnded = false;
    std::string text;
    bool haveText = false;
    for (const std::string& arg : args) {
        // Options come before the text; from the first word on, everything is text ("squelch -1").
        if (!haveText && !optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--no-enter") {
                enter = false;
            } else if (arg == "--") {
                optionsEnded = true;
            } else {
                err << "quillmark-cli send: unknown option \"" << arg << "\"\n";
                return kExitUsage;
            }
            continue;
        }
        // Several words are joined by single blanks, as a shell user expects from echo.
        if (haveText) text += ' ';
        text += arg;
        haveText = true;
    }
    if (!haveText) return kExitUsage;

    // As the tool starts: built-in options, then the settings file when there is one. Unlike the tool,
    // a missing file is not created.
    Settings settings;
    const std::string settingsFile = CliFileLocations().settingsFile;
    if (QFileInfo(PathToQString(settingsFile)).exists()) {
        const SettingsFileResult read = ReadSettingsFile(settingsFile, settings);
        if (!read.ok) {
            err << "quillmark-cli: cannot read " << settingsFile << ": " << read.error << '\n';
            return kExitFailure;
        }
    }

    std::unique_ptr<WindowSystem> windows = OpenPlatformWindowSystem();
    if (!windows) {
        err << "quillmark-cli: no window system to type into (is DISPLAY set?)\n";
        return kExitFailure;
    }
    TSendKeys keys(*windows);
    FixedAnswerDialogs dialogs(Answer::No);  // a script cannot answer; fixed commands never ask
    CommandSender sender(keys, dialogs, [&settings, enter] {
        CommandOptions options;
        options.commandCharacter = settings.commandCharacter;
        options.sendEnter = settings.sendEnter && enter;
        options.critical = settings.checkCritical;
        options.keyDelayMs = settings.keyDelayMs;
        options.clientTitle = settings.clientWindowTitle;
        return options;
    });
    const CommandOutcome outcome = sender.SendStuff(text);
    if (outcome.kind != CommandOutcome::Kind::Typed) {
        err << "quillmark-cli: " << outcome.message << '\n';
        return kExitFailure;
    }
    out << "typed: " << outcome.typed << '\n';
    return kExitOk;
}

}  // namespace qmk::cli
