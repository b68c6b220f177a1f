#include "settings/Settings.h"

#include <algorithm>

#include "files/PathText.h"
#include "text/LineReader.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

void Settings::setLoadPcs(bool on) {
    if (on == loadPcs) return;
    loadPcs = on;
    if (on) setLoadAccounts(true);
}

void Settings::setLoadAccounts(bool on) {
    if (on == loadAccounts) return;
    loadAccounts = on;
    if (!on) setLoadPcs(false);
}

namespace {

bool IsYes(std::string_view value) {
    return ToUpperAscii(TrimBoth(value)) == "YES";
}

const char* YesNo(bool on) {
    return on ? "Yes" : "No";
}

// Directories and the command character: an empty value keeps what the user already has, so a
// default file's "UODIR=" never wipes a directory set in the window.
void TakeTextIfGiven(std::string& target, std::string_view value) {
    std::string trimmed = TrimBoth(value);
    if (!trimmed.empty()) target = std::move(trimmed);
}

// Switches that only take their value; the two coupled load switches are handled on their own.
struct PlainSwitch {
    std::string_view key;  // as read: upper case
    bool Settings::*member;
};
constexpr PlainSwitch kPlainSwitches[] = {
    {"STAYONTOP", &Settings::stayOnTop},       {"SHOWITEMS", &Settings::showItems},
    {"DISPLAYMAP", &Settings::displayMap},     {"SENDENTER", &Settings::sendEnter},
    {"DISPLAYPASSWORDS", &Settings::displayPasswords}, {"CHECKCRITICAL", &Settings::checkCritical},
    {"LOADITEMS", &Settings::loadItems},       {"LOADNPCS", &Settings::loadNpcs},
    {"LOADLOCATION", &Settings::loadLocation}, {"LOADNPCDESC", &Settings::loadNpcDesc},
    {"LOADITEMDESC", &Settings::loadItemDesc}, {"LOADPACKAGES", &Settings::loadPackages},
};

}  // namespace

void ApplySettingsLine(Settings& settings, std::string_view line) {
    line = line.substr(0, LineReader::kLineLimit);
    const std::string key = ToUpperAscii(TrimBoth(TextBeforeChar(line, '=')));
    if (key.empty()) return;
    const std::string value = TextAfterChar(line, '=');

    for (const PlainSwitch& entry : kPlainSwitches) {
        if (key == entry.key) {
            settings.*entry.member = IsYes(value);
            return;
        }
    }
    if (key == "LOADACCOUNTS") {
        settings.setLoadAccounts(IsYes(value));
    } else if (key == "LOADPCS") {
        // Both boxes are set outright, not only through the coupling: a Settings filled in by hand may
        // hold LoadPcs without LoadAccounts, and the file's YES must still leave both checked.
        if (IsYes(value)) {
            settings.setLoadPcs(true);
            settings.setLoadAccounts(true);
        } else {
            settings.setLoadPcs(false);
        }
    } else if (key == "UODIR" || key == "POLDIR") {
        // A line that fills the reader's limit may have been cut inside a character.
        const bool cut = line.size() == LineReader::kLineLimit;
        TakeTextIfGiven(key == "UODIR" ? settings.uoDirectory : settings.polServerDirectory,
                        cut ? PathFromCutFileText(value) : PathFromFileText(value));
    } else if (key == "COMMANDCHARACTER") {
        TakeTextIfGiven(settings.commandCharacter, value);
    } else if (key == "KEYDELAYMS") {
        // Blanks around a value are ignored throughout the file, so trim before the conversion, which
        // on its own would turn a trailing blank into 0.
        settings.keyDelayMs = std::clamp(StrToIntOrZero(TrimBoth(value)), 0, kMaxKeyDelayMs);
    } else if (key == "CLIENTWINDOWTITLE") {
        TakeTextIfGiven(settings.clientWindowTitle, value);
    } else if (key == "FACET") {
        // A facet this version does not know (a file from a newer one, a typing slip) is Felucca.
        const int facet = StrToIntOrZero(TrimBoth(value));
        settings.facet = facet >= 0 && facet <= kLastFacet ? facet : 0;
    }
}

void ApplySettingsLines(Settings& settings, LineReader& reader) {
    std::string_view line;
    while (reader.next(line)) ApplySettingsLine(settings, line);
}

void ApplySettingsText(Settings& settings, std::string bytes) {
    LineReader reader(std::move(bytes));
    ApplySettingsLines(settings, reader);
}

std::vector<std::string> DefaultSettingsLines() {
    return {
        "UODIR=",
        "CommandCharacter=.",
        "StayOnTop=No",
        "ShowItems=Yes",
        "DisplayMap=No",
        "SendEnter=Yes",
        "CheckCritical=Yes",
        "DisplayPasswords=No",
        "LoadITEMS=No",
        "LoadNPCS=No",
        "LoadLOCATION=No",
        "LoadITEMDESC=No",
        "LoadNPCDESC=No",
        "LoadAccounts=No",
        "LoadPCS=No",
        "LoadPackages=No",
    };
}

std::vector<std::string> SavedSettingsLines(const Settings& s) {
    using std::string;
    // The order is the one earlier versions of the tool wrote; the newer keys come last so that a file
    // saved by this version still reads the same in an older one, which ignores unknown keys.
    return {
        "UODIR=" + TrimBoth(s.uoDirectory),
        "POLDIR=" + TrimBoth(s.polServerDirectory),
        string("StayOnTop=") + YesNo(s.stayOnTop),
        string("ShowItems=") + YesNo(s.showItems),
        string("DisplayMap=") + YesNo(s.displayMap),
        string("SendEnter=") + YesNo(s.sendEnter),
        string("CheckCritical=") + YesNo(s.checkCritical),
        string("DisplayPasswords=") + YesNo(s.displayPasswords),
        string("LoadITEMS=") + YesNo(s.loadItems),
        string("LoadNPCS=") + YesNo(s.loadNpcs),
        "CommandCharacter=" + TrimBoth(s.commandCharacter),
        string("LoadLOCATION=") + YesNo(s.loadLocation),
        string("LoadNPCDESC=") + YesNo(s.loadNpcDesc),
        string("LoadITEMDESC=") + YesNo(s.loadItemDesc),
        string("LoadAccounts=") + YesNo(s.loadAccounts),
        string("LoadPCS=") + YesNo(s.loadPcs),
        string("LoadPackages=") + YesNo(s.loadPackages),
        "KeyDelayMs=" + IntToStrSafe(s.keyDelayMs),
        "ClientWindowTitle=" + TrimBoth(s.clientWindowTitle),
        "Facet=" + IntToStrSafe(s.facet),
    };
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace qmk
