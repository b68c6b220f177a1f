/*
 * Turns a catalogue reader's status into an exit code and at most one line on err: nothing for a
 * full read, the open error, or the path and line number that stopped the read.
 */
#include "CatalogueKinds.h"

namespace qmk::cli {

int ReportCatalogueRead(const std::string& path, const CatalogueReadResult& result, std::ostream& err) {
    switch (result.status) {
        case CatalogueReadResult::Status::Read: return kExitOk;
        case CatalogueReadResult::Status::CannotOpen:
            err << "quillmark-cli: cannot read " << path << ": " << result.error << '\n';
            return kExitFailure;
        case CatalogueReadResult::Status::BadLine:
            err << "quillmark-cli: " << path << ":" << result.line << ": " << result.error << '\n';
            return kExitFailure;
    }
    return kExitFailure;
}

}  // namespace qmk::cli
