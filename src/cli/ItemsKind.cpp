// quillmark-cli dump items FILE / count items FILE.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "TreeJson.h"
#include "catalogues/ItemCatalogue.h"

namespace qmk::cli {

namespace {

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    ItemCatalogue catalogue;
    const CatalogueReadResult result = ReadItemCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteTreeJson(out, catalogue.tree, [&catalogue](std::int32_t index) {
        const ItemNodeData& record = catalogue.records[static_cast<std::size_t>(index)];
        return JsonFields{{"Name", JsonStringFromLatin1(record.Name.view())},
                          {"ItemId", JsonStringFromLatin1(record.ItemId.view())}};
    });
    out << '\n';
    return ReportCatalogueRead(args.front(), result, err);
}

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NoProgress progress;
    ItemCatalogue catalogue;
    const CatalogueReadResult result = ReadItemCatalogueFile(args.front(), progress, catalogue);
    if (result.status == CatalogueReadResult::Status::CannotOpen) return ReportCatalogueRead(args.front(), result, err);
    WriteCountJson(out, catalogue.tree);
    return ReportCatalogueRead(args.front(), result, err);
}

const FileKindRegistration registration({"items", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
