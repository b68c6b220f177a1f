/*
 * Builds the item tree from catalogue lines, keeping the last group, category and sub-category
 * node as parents for the lines that follow. Both public readers reserve room for one node per
 * line and then parse; they differ only in how the bytes arrive.
 */
#include "catalogues/ItemCatalogue.h"

#include "catalogues/CatalogueLine.h"

namespace qmk {

void ParseItemCatalogue(LineReader& reader, Progress& progress, ItemCatalogue& into) {
    Tree& tree = into.tree;
    NodeId group = kNoNode;
    NodeId category = kNoNode;
    // These are never reset: after a new G line, an S line read before any C still goes under the
    // previous group's category.
    NodeId subCategory = kNoNode;

    std::string_view line;
    while (reader.next(line)) {
        if (line.empty()) continue;
        const char kind = line[0];
        const char second = line.size() > 1 ? line[1] : '\0';
        switch (kind) {
            case 'G':
                if (second != '=') break;
                group = tree.add(Tree::kRoot, std::string(LineBody(line)));
                break;
            case 'C':
                if (second != '=') break;
                // Categories and sub-categories get an empty record, so recordOf gives them an
                // empty Name and ItemId rather than nullptr.
                category = tree.add(ParentOrRoot(group), std::string(LineBody(line)), into.addRecord({}));
                break;
            case 'S':
                subCategory = tree.add(ParentOrRoot(category), std::string(LineBody(line)), into.addRecord({}));
                break;
            case 'I': {
                const std::string_view body = LineBody(line);
                // A body shorter than 51 columns leaves ItemId empty; a longer name is cut at
                // column 50.
                ItemNodeData record{InlineText<50>(TrimmedView(Columns(body, 1, 50))),
                                    InlineText<4>(TrimmedView(Columns(body, 51, 4)))};
                const std::string_view name = record.Name.view();
                tree.add(ParentOrRoot(subCategory), std::string(name), into.addRecord(record));
                // Only item lines step the bar while its maximum counts every line, so it stops
                // short by the number of other lines.
                progress.step();
                break;
            }
            default:
                break;  // comments and anything unknown
        }
    }
}

namespace {

void ReserveAndParse(LineReader& reader, std::size_t lines, Progress& progress, ItemCatalogue& into) {
    // At most one node per line: one allocation each for the nodes and the records instead of a series
    // of copies as they grow. Pages of the reserve that are never filled are never touched.
    into.tree.reserve(into.tree.size() + lines);
    into.records.reserve(into.records.size() + lines);
    ParseItemCatalogue(reader, progress, into);
}

}  // namespace

void ReadItemCatalogue(LineReader& reader, Progress& progress, ItemCatalogue& into) {
    const std::size_t lines = BeginCatalogue(reader, kItemsCaption, progress);
    ReserveAndParse(reader, lines, progress, into);
}

CatalogueReadResult ReadItemCatalogueFile(const std::string& path, Progress& progress, ItemCatalogue& into) {
    CatalogueReadResult result;
    std::optional<OpenedCatalogue> opened = OpenCatalogue(path, kItemsCaption, progress, result);
    // Parsing never fails, so the result is Read once the file opens and CannotOpen otherwise.
    if (opened) ReserveAndParse(opened->reader, opened->lines, progress, into);
    return result;
}

}  // namespace qmk
