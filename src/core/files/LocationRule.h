#pragma once
// The rule that places the settings file and the catalogues. An installed program keeps its settings
// where the platform keeps settings; a build folder or a --portable start keeps everything in the
// current directory, as the tool always did. The rule is a pure function of what the program found
// about itself and its environment (LocationFacts.h gathers that), so every case can be tested here.
#include <string>

#include "files/FileLocations.h"

namespace qmk {

enum class HostPlatform { Linux, Windows };

struct LocationFacts {
    HostPlatform platform = HostPlatform::Linux;
    // --portable was given.
    bool portable = false;
    // The installed data directory (<prefix>/share/quillmark) when the executable sits in an installed
    // tree; empty when it runs from a build folder.
    std::string installedDataDir;
    // The source tree's catalogues, which a build folder ships.
    std::string buildCatalogueDir;
    // Linux: $XDG_CONFIG_HOME and $HOME as found (empty when unset).
    std::string xdgConfigHome;
    std::string home;
    // Windows: the executable's directory, whether a file can be created there, and %APPDATA%.
    std::string executableDir;
    bool executableDirWritable = false;
    std::string appData;
};

FileLocations ChooseFileLocations(const LocationFacts& facts);

}  // namespace qmk
