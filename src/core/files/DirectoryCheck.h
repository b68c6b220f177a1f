#pragma once
// A short verdict on a directory typed into the Setup tab, shown under its edit, so a wrong directory is
// noticed when it is set rather than when a picture or a server file fails to load.
#include <string>
#include <string_view>

namespace qmk {

struct DirectoryVerdict {
    bool usable = false;
    std::string text;  // empty when no directory is given
};

// The game client's directory: item art and the first map, as .mul files or their .uop containers.
DirectoryVerdict CheckClientDirectory(std::string_view utf8Path);
// The server's directory: its config/ and data/ subdirectories.
DirectoryVerdict CheckServerDirectory(std::string_view utf8Path);

}  // namespace qmk
