#pragma once
// Where quillmark-cli finds the tool's own files: the same places as the window, by the same rule, so a
// script and the window share one settings file.
#include <ostream>

#include "Subcommands.h"
#include "files/FileLocations.h"

namespace qmk::cli {

// --portable before the subcommand: the current directory, as the window's --portable.
void UsePortableLocations(bool portable);
FileLocations CliFileLocations();

// quillmark-cli paths: the settings file and the catalogue directories in search order, as absolute
// paths in one JSON object, so a user (or a test of an installed copy) sees where the files are.
int RunPathsCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace qmk::cli
