// The NPC catalogue reader on arbitrary bytes: no read out of bounds, at most two levels, and every NPC
// node shows exactly its record's name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalogues/NpcCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qmk::LineReader reader(std::string(reinterpret_cast<const char*>(data), size));
    const std::size_t lines = reader.countLines();
    qmk::NoProgress progress;
    qmk::NpcCatalogue catalogue;
    qmk::ParseNpcCatalogue(reader, progress, catalogue);
    if (catalogue.tree.size() > lines) std::abort();
    catalogue.tree.walk([&](qmk::NodeId node) {
        if (catalogue.tree.level(node) > 1) std::abort();
        const qmk::NpcNodeData* record = catalogue.recordOf(node);
        if (record && record->Name != catalogue.tree.text(node)) std::abort();
        return true;
    });
    return 0;
}
