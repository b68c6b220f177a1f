// The location catalogue reader on arbitrary bytes: no read out of bounds, at most three levels, and
// every location it keeps has coordinates that read back as the integers they were stored from.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogues/LocationCatalogue.h"
#include "text/TextHelpers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::LineReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t lines = reader.countLines();
    qmk::NoProgress progress;
    qmk::LocationCatalogue catalogue;
    const qmk::CatalogueReadResult result = qmk::ParseLocationCatalogue(reader, progress, catalogue);
    if (!result.ok() && (result.line == 0 || result.line > lines || result.error.empty())) std::abort();
    if (catalogue.tree.size() > lines) std::abort();
    catalogue.tree.walk([&](qmk::NodeId node) {
        if (catalogue.tree.text(node).size() > qmk::LineReader::kLineLimit || catalogue.tree.level(node) > 2)
            std::abort();
        const qmk::LocationNodeData* record = catalogue.recordOf(node);
        if (record && record->X != qmk::kLocationFiller) {
            for (const std::string* field : {&record->X, &record->Y, &record->Z}) {
                const auto value = qmk::ParseInt32(*field);
                if (!value || qmk::IntToStrSafe(*value) != *field) std::abort();
            }
        }
        return true;
    });
    return 0;
}
