#pragma once
// What dump and count of the three catalogues share: one FILE argument, the reader's own failures
// turned into messages and exit codes.
#include <ostream>
#include <string>

#include "Subcommands.h"
#include "catalogues/CatalogueRead.h"

namespace qmk::cli {

// Writes the reason for a file that could not be opened, or for the line that stopped the read.
// Returns the exit code for the result.
int ReportCatalogueRead(const std::string& path, const CatalogueReadResult& result, std::ostream& err);

}  // namespace qmk::cli
