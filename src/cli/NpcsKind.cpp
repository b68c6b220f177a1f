// quillmark-cli dump npcs FILE / count npcs FILE.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "catalogues/NpcCatalogue.h"

namespace qmk::cli {

namespace {

// Only the Name goes into the dump, escaped as Latin-1; the node tree around it comes from the
// shared catalogue writer.
JsonFields Fields(const NpcNodeData& record) {
    return {{"Name", JsonStringFromLatin1(record.Name)}};
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    return DumpCatalogue(args, out, err, ReadNpcCatalogueFile, Fields);
}

// count reads the same file with the same reader but prints only the totals of nodes and records.
int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    return CountCatalogue(args, out, err, ReadNpcCatalogueFile);
}

const FileKindRegistration registration({"npcs", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
