/*
 * Builds the NPC tree: each category line adds a root node, and each NPC line adds a record and a
 * node under the last category.
 */
#include "catalogues/NpcCatalogue.h"

#include "catalogues/CatalogueLine.h"

namespace qmk {

void ParseNpcCatalogue(LineReader& reader, Progress& progress, NpcCatalogue& into) {
    NodeId category = kNoNode;
    std::string_view line;
    while (reader.next(line)) {
        if (line.empty()) continue;
        switch (line[0]) {
            case 'C':
                category = into.tree.add(Tree::kRoot, std::string(LineBody(line)));
                break;
            case 'N': {
                const std::int32_t index = into.addRecord({std::string(LineBody(line))});
                // The name is read from the stored record because the argument was moved; the
                // caption then shows this NPC until the next one.
                const std::string& name = into.records.back().Name;
                into.tree.add(ParentOrRoot(category), name, index);
                progress.setCaption(name);
                progress.step();
                break;
            }
            default:
                break;
        }
    }
}

CatalogueReadResult ReadNpcCatalogueFile(const std::string& path, Progress& progress, NpcCatalogue& into) {
    CatalogueReadResult result;
    std::optional<OpenedCatalogue> opened = OpenCatalogue(path, kNpcsCaption, progress, result);
    if (opened) ParseNpcCatalogue(opened->reader, progress, into);
    // Parsing never fails, so the result is Read whenever the file opened.
    return result;
}

}  // namespace qmk
