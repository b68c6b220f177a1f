// quillmark-cli dump locations FILE / count locations FILE; a coordinate that is not a number ends the
// read: the tree so far is printed, the error goes to standard error and the exit status is 1.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "TreeJson.h"
#include "catalogues/LocationCatalogue.h"

namespace qmk::cli {

namespace {

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    LocationCatalogue catalogue;
    const CatalogueReadResult result = ReadLocationCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteTreeJson(out, catalogue.tree, [&catalogue](std::int32_t index) {
        const LocationNodeData& record = catalogue.records[static_cast<std::size_t>(index)];
        return JsonFields{{"Name", JsonStringFromLatin1(record.Name)},
                          {"X", JsonStringFromLatin1(record.X)},
                          {"Y", JsonStringFromLatin1(record.Y)},
                          {"Z", JsonStringFromLatin1(record.Z)}};
    });
    out << '\n';
    return ReportCatalogueRead(args.front(), result, err);
}

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    LocationCatalogue catalogue;
    const CatalogueReadResult result = ReadLocationCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteCountJson(out, catalogue.tree);
    return ReportCatalogueRead(args.front(), result, err);
}

const FileKindRegistration registration({"locations", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
