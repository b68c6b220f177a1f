// quillmark-cli dump npcs FILE / count npcs FILE.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "TreeJson.h"
#include "catalogues/NpcCatalogue.h"

namespace qmk::cli {

namespace {

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    NpcCatalogue catalogue;
    const CatalogueReadResult result = ReadNpcCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteTreeJson(out, catalogue.tree, [&catalogue](std::int32_t index) {
        const NpcNodeData& record = catalogue.records[static_cast<std::size_t>(index)];
        return JsonFields{{"Name", JsonStringFromLatin1(record.Name)}};
    });
    out << '\n';
    return ReportCatalogueRead(args.front(), result, err);
}

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    NpcCatalogue catalogue;
    const CatalogueReadResult result = ReadNpcCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteCountJson(out, catalogue.tree);
    return ReportCatalogueRead(args.front(), result, err);
}

const FileKindRegistration registration({"npcs", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
