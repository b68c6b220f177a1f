// quillmark-cli settings FILE: the options exactly as the tool would take them from FILE at start-up,
// for checking a settings file without starting the window.
#include <string>
#include <utility>
#include <vector>

#include "Json.h"
#include "Subcommands.h"
#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace qmk::cli {

namespace {

std::string JsonBool(bool on) {
    return on ? "true" : "false";
}

}  // namespace

int RunSettingsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    const std::string& path = args.front();

    // Unlike the tool, never write a default file: looking at a settings file must not create one.
    Settings settings;
    const SettingsFileResult read = ReadSettingsFile(path, settings);
    if (!read.ok) {
        err << "quillmark-cli: cannot read " << path << ": " << read.error << '\n';
        return kExitFailure;
    }

    // Keys as the file spells them when read, in the order of the Setup tab's table.
    const std::vector<std::pair<const char*, std::string>> fields = {
        {"STAYONTOP", JsonBool(settings.stayOnTop)},
        {"SHOWITEMS", JsonBool(settings.showItems)},
        {"DISPLAYMAP", JsonBool(settings.displayMap)},
        {"SENDENTER", JsonBool(settings.sendEnter)},
        {"DISPLAYPASSWORDS", JsonBool(settings.displayPasswords)},
        {"CHECKCRITICAL", JsonBool(settings.checkCritical)},
        {"LOADITEMS", JsonBool(settings.loadItems)},
        {"LOADNPCS", JsonBool(settings.loadNpcs)},
        {"LOADLOCATION", JsonBool(settings.loadLocation)},
        {"LOADNPCDESC", JsonBool(settings.loadNpcDesc)},
        {"LOADITEMDESC", JsonBool(settings.loadItemDesc)},
        {"LOADACCOUNTS", JsonBool(settings.loadAccounts)},
        {"LOADPCS", JsonBool(settings.loadPcs)},
        {"LOADPACKAGES", JsonBool(settings.loadPackages)},
        // Paths are UTF-8 (older single-byte files are turned into it as they are read).
        {"UODIR", JsonStringFromUtf8(settings.uoDirectory)},
        {"POLDIR", JsonStringFromUtf8(settings.polServerDirectory)},
        {"COMMANDCHARACTER", JsonStringFromLatin1(settings.commandCharacter)},
        {"KEYDELAYMS", std::to_string(settings.keyDelayMs)},
        {"CLIENTWINDOWTITLE", JsonStringFromLatin1(settings.clientWindowTitle)},
    };
    out << "{\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out << "  \"" << fields[i].first << "\": " << fields[i].second
            << (i + 1 < fields.size() ? ",\n" : "\n");
    }
    out << "}\n";
    return kExitOk;
}

}  // namespace qmk::cli
