#pragma once
// Writing one of the tool's own files over an older copy without ever losing either: the old file is
// copied aside first, the new one written atomically.
#include <string>

namespace qmk {

struct ReplaceResult {
    bool ok = false;
    std::string error;       // why it failed; the old file is then untouched
    std::string backupPath;  // where the old file was kept; empty when there was none
};

// The backup is `path`.bak, or .bak2, .bak3 ... when earlier backups are there: none is overwritten.
ReplaceResult ReplaceKeepingBackup(const std::string& path, const std::string& bytes);

// Atomic write of a whole file (nothing is kept of an old one).
ReplaceResult WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace qmk
