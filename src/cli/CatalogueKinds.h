#pragma once
// What dump and count of the three catalogues share: one FILE argument, the catalogue's own reader, the
// tree written as far as it was read, and the reader's failures turned into messages and exit codes.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "Subcommands.h"
#include "TreeJson.h"
#include "catalogues/CatalogueRead.h"
#include "ui/Progress.h"

namespace qmk::cli {

// Writes the reason for a file that could not be opened, or for the line that stopped the read.
// Returns the exit code for the result.
int ReportCatalogueRead(const std::string& path, const CatalogueReadResult& result, std::ostream& err);

// A catalogue's file reader, as its header declares it.
template <class Catalogue>
using ReadCatalogueFile = CatalogueReadResult (*)(const std::string& path, Progress& progress,
                                                  Catalogue& into);

// Reads FILE and hands what was read to `write`, also when a bad line stopped the read; a file that
// cannot be opened writes nothing.
template <class Catalogue, class Write>
int WithReadCatalogue(const Arguments& args, std::ostream& err, ReadCatalogueFile<Catalogue> read,
                      Write write) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    Catalogue catalogue;
    const CatalogueReadResult result = read(args.front(), progress, catalogue);
    if (result.status != CatalogueReadResult::Status::CannotOpen) write(catalogue);
    return ReportCatalogueRead(args.front(), result, err);
}

// dump KIND FILE: the tree, each record's fields by `fields` (a function of the catalogue's record).
template <class Catalogue, class Fields>
int DumpCatalogue(const Arguments& args, std::ostream& out, std::ostream& err,
                  ReadCatalogueFile<Catalogue> read, Fields fields) {
    return WithReadCatalogue(args, err, read, [&](const Catalogue& catalogue) {
        WriteTreeJson(out, catalogue.tree, [&](std::int32_t index) {
            return fields(catalogue.records[static_cast<std::size_t>(index)]);
        });
        out << '\n';
    });
}

// count KIND FILE.
template <class Catalogue>
int CountCatalogue(const Arguments& args, std::ostream& out, std::ostream& err,
                   ReadCatalogueFile<Catalogue> read) {
    return WithReadCatalogue(args, err, read,
                             [&](const Catalogue& catalogue) { WriteCountJson(out, catalogue.tree); });
}

}  // namespace qmk::cli
