#pragma once
// Where the tool finds its own files: the settings file and the catalogues (items.txt, npcs.txt,
// location.txt). The program decides the places once at start; readers only ask.
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

struct FileLocations {
    // The settings file's path.
    std::string settingsFile = "TheQmk.INI";
    // Directories searched in order for a catalogue; an empty entry is the current directory.
    std::vector<std::string> catalogueDirs{std::string()};

    // The first directory's copy of `name` that exists; when none does, `name` in the first directory
    // (so the message names the place the user is expected to put it).
    std::string catalogueFile(std::string_view name) const;
};

// The catalogues that come with the program, for when the user has none of their own, as a build folder
// finds them: the source tree's data/catalogues. An installed program finds its own (LocationRule.h).
std::string ShippedCatalogueDir();

// Creates the directory the settings file lives in when it is missing, so the first start of an
// installed program can write its default settings. Returns false with the reason when it cannot.
bool MakeSettingsDirectory(const FileLocations& files, std::string* error);

}  // namespace qmk
