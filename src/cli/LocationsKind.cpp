// quillmark-cli dump locations FILE / count locations FILE; a coordinate that is not a number ends the
// read: the tree so far is printed, the error goes to standard error and the exit status is 1.
#include "CatalogueKinds.h"
#include "FileKinds.h"
#include "Json.h"
#include "catalogues/LocationCatalogue.h"

namespace qmk::cli {

namespace {

JsonFields Fields(const LocationNodeData& record) {
    return {{"Name", JsonStringFromLatin1(record.Name)},
            {"X", JsonStringFromLatin1(record.X)},
            {"Y", JsonStringFromLatin1(record.Y)},
            {"Z", JsonStringFromLatin1(record.Z)}};
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    return DumpCatalogue(args, out, err, ReadLocationCatalogueFile, Fields);
}

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    return CountCatalogue(args, out, err, ReadLocationCatalogueFile);
}

const FileKindRegistration registration({"locations", "FILE", Dump, Count});

}  // namespace

}  // namespace qmk::cli
