#pragma once
// The kinds of file that `dump` and `count` know (items, locations, npcs, npcdesc, ...). Each kind lives
// in a file of its own and registers itself with a FileKindRegistration at namespace scope, so a new
// kind touches no shared table.
#include <string_view>
#include <vector>

#include "Subcommands.h"

namespace qmk::cli {

struct FileKind {
    const char* name;       // the word after dump/count: "items"
    const char* arguments;  // what follows the name in the usage: "FILE", "POLDIR [--with-characters]"
    // Both get the arguments after the kind's name and return an exit code; kExitUsage prints the usage.
    int (*dump)(const Arguments& args, std::ostream& out, std::ostream& err);
    int (*count)(const Arguments& args, std::ostream& out, std::ostream& err);
};

// Every registered kind, sorted by name.
const std::vector<FileKind>& FileKinds();
const FileKind* FindFileKind(std::string_view name);

struct FileKindRegistration {
    explicit FileKindRegistration(const FileKind& kind);
};

}  // namespace qmk::cli
