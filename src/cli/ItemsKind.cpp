// quillmark-cli dump items FILE / count items FILE.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "catalogues/ItemCatalogue.h"

namespace qmk::cli {

namespace {

// Each record becomes two JSON fields, Name and ItemId, with its stored text escaped as Latin-1.
JsonFields Fields(const ItemNodeData& record) {
    return {{"Name", JsonStringFromLatin1(record.Name.view())},
            {"ItemId", JsonStringFromLatin1(record.ItemId.view())}};
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    return DumpCatalogue(args, out, err, ReadItemCatalogueFile, Fields);
}

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    return CountCatalogue(args, out, err, ReadItemCatalogueFile);
}

// Registers the kind under "items" during static initialisation, so dump and count find it by
// name.
const FileKindRegistration registration({"items", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
