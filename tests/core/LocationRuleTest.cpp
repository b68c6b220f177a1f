/*
 * Tests ChooseFileLocations, which maps LocationFacts to the settings file path and an ordered
 * list of catalogue directories. Linux and Windows build facts for each platform around a fixed
 * build catalogue directory. The table covers installed and build-folder starts, --portable, and
 * environment places that are present, missing or unusable. In every table row the user's
 * directory comes first and the shipped catalogues second, with an empty string standing for the
 * current directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/LocationRule.h"

namespace qmk {
namespace {

// One table for every way the program can be started: installed or not, --portable or not, on Linux
// or Windows, with the environment's settings places present, missing or unusable.
struct Case {
    const char* what;
    LocationFacts facts;
    std::string settingsFile;
    std::vector<std::string> catalogueDirs;
};

// An empty installed directory marks a start from the build folder, whose shipped catalogues are
// buildCatalogueDir.
LocationFacts Linux(std::string installed, std::string xdg, std::string home, bool portable = false) {
    LocationFacts f;
    f.platform = HostPlatform::Linux;
    f.portable = portable;
    f.installedDataDir = std::move(installed);
    f.buildCatalogueDir = "/src/quillmark/data/catalogues";
    f.xdgConfigHome = std::move(xdg);
    f.home = std::move(home);
    return f;
}

// For an installed start, executableDirWritable decides between the executable's directory and
// appData.
LocationFacts Windows(std::string installed, bool exeDirWritable, std::string appData, bool portable = false) {
    LocationFacts f;
    f.platform = HostPlatform::Windows;
    f.portable = portable;
    f.installedDataDir = std::move(installed);
    f.buildCatalogueDir = "C:/src/quillmark/data/catalogues";
    f.executableDir = "C:/Program Files/Quillmark/bin";
    f.executableDirWritable = exeDirWritable;
    f.appData = std::move(appData);
    return f;
}

const std::string kUsrData = "/usr/share/quillmark";
const std::string kWinData = "C:/Program Files/Quillmark/share/quillmark";
const std::string kAppData = "C:\\Users\\gm\\AppData\\Roaming";

// Traces: the settings file is the user's directory plus "/TheQmk.INI", or just "TheQmk.INI" when
// that directory is empty. A relative XDG_CONFIG_HOME falls back to HOME/.config, and HOME's
// trailing slash is not doubled. appData is joined with '/', whatever separators it holds. Every
// build-folder start uses the current directory, whatever the environment.
const Case kCases[] = {
    {"installed, XDG_CONFIG_HOME set", Linux(kUsrData, "/home/gm/cfg", "/home/gm"),
     "/home/gm/cfg/quillmark/TheQmk.INI", {"/home/gm/cfg/quillmark", "/usr/share/quillmark/catalogues"}},
    {"installed, XDG_CONFIG_HOME unset: ~/.config", Linux(kUsrData, "", "/home/gm"),
     "/home/gm/.config/quillmark/TheQmk.INI", {"/home/gm/.config/quillmark", "/usr/share/quillmark/catalogues"}},
    {"installed, relative XDG_CONFIG_HOME is ignored", Linux(kUsrData, "cfg", "/home/gm/"),
     "/home/gm/.config/quillmark/TheQmk.INI", {"/home/gm/.config/quillmark", "/usr/share/quillmark/catalogues"}},
    {"installed, neither XDG_CONFIG_HOME nor HOME: current directory", Linux(kUsrData, "", ""),
     "TheQmk.INI", {"", "/usr/share/quillmark/catalogues"}},
    {"installed, --portable: current directory, installed catalogues behind",
     Linux(kUsrData, "/home/gm/cfg", "/home/gm", true), "TheQmk.INI", {"", "/usr/share/quillmark/catalogues"}},
    {"build folder: current directory, source tree's catalogues behind", Linux("", "/home/gm/cfg", "/home/gm"),
     "TheQmk.INI", {"", "/src/quillmark/data/catalogues"}},
    {"build folder, --portable: the same", Linux("", "/home/gm/cfg", "/home/gm", true), "TheQmk.INI",
     {"", "/src/quillmark/data/catalogues"}},

    {"Windows installed, executable's directory writable", Windows(kWinData, true, kAppData),
     "C:/Program Files/Quillmark/bin/TheQmk.INI",
     {"C:/Program Files/Quillmark/bin", "C:/Program Files/Quillmark/share/quillmark/catalogues"}},
    {"Windows installed, executable's directory read-only: %APPDATA%", Windows(kWinData, false, kAppData),
     "C:\\Users\\gm\\AppData\\Roaming/Quillmark/TheQmk.INI",
     {"C:\\Users\\gm\\AppData\\Roaming/Quillmark", "C:/Program Files/Quillmark/share/quillmark/catalogues"}},
    {"Windows installed, read-only and no %APPDATA%: current directory", Windows(kWinData, false, ""), "TheQmk.INI",
     {"", "C:/Program Files/Quillmark/share/quillmark/catalogues"}},
    {"Windows installed, --portable", Windows(kWinData, true, kAppData, true), "TheQmk.INI",
     {"", "C:/Program Files/Quillmark/share/quillmark/catalogues"}},
    {"Windows build folder, writable", Windows("", true, kAppData), "TheQmk.INI",
     {"", "C:/src/quillmark/data/catalogues"}},
    {"Windows build folder, read-only", Windows("", false, kAppData), "TheQmk.INI",
     {"", "C:/src/quillmark/data/catalogues"}},
};

TEST(LocationRule, PlacesTheSettingsFileAndTheCataloguesForEveryKindOfStart) {
    for (const Case& c : kCases) {
        const FileLocations files = ChooseFileLocations(c.facts);
        EXPECT_EQ(files.settingsFile, c.settingsFile) << c.what;
        EXPECT_EQ(files.catalogueDirs, c.catalogueDirs) << c.what;
    }
}

// Without a build catalogue directory and with no installed one, only the user's entry remains,
// the current directory for a build start.
TEST(LocationRule, ABuildWithoutShippedCataloguesSearchesOnlyTheUsersOwn) {
    LocationFacts facts = Linux("", "", "/home/gm");
    facts.buildCatalogueDir.clear();
    EXPECT_EQ(ChooseFileLocations(facts).catalogueDirs, std::vector<std::string>{""});
}

}  // namespace
}  // namespace qmk
