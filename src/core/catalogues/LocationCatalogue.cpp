/*
 * Builds the location tree, converting each location's three coordinate fields and stopping at the
 * first that fails. The result then carries the bad line's number and conversion error, and every
 * node and record added before that line stays in `into`.
 */
#include "catalogues/LocationCatalogue.h"

#include "catalogues/CatalogueLine.h"
#include "text/TextHelpers.h"

namespace qmk {

const std::string kLocationFiller = "0" + std::string(79, ' ');

namespace {

// One coordinate's five columns as decimal text, or the conversion error the tool shows.
bool Coordinate(std::string_view body, std::size_t first, std::string& value, std::string& error) {
    // Columns past the body's end give a shorter or empty field.
    const std::optional<std::int32_t> number = ConvertInteger(TrimmedView(Columns(body, first, 5)), error);
    if (!number) return false;
    // The stored text is the number written back by IntToStrSafe, not the columns as they stand.
    value = IntToStrSafe(*number);
    return true;
}

}  // namespace

CatalogueReadResult ParseLocationCatalogue(LineReader& reader, Progress& progress, LocationCatalogue& into) {
    CatalogueReadResult result;
    Tree& tree = into.tree;
    NodeId category = kNoNode;
    NodeId subCategory = kNoNode;
    // Counted for every line, blank and comment lines included, so BadLine gives the file's own
    // line number.
    std::size_t lineNumber = 0;

    std::string_view line;
    while (reader.next(line)) {
        ++lineNumber;
        if (line.empty()) continue;
        const char second = line.size() > 1 ? line[1] : '\0';
        switch (line[0]) {
            case 'C':
                if (second == '=') category = tree.add(Tree::kRoot, std::string(LineBody(line)));
                break;
            case 'S':
                subCategory =
                    tree.add(ParentOrRoot(category), std::string(LineBody(line)),
                             into.addRecord({kLocationFiller, kLocationFiller, kLocationFiller, kLocationFiller}));
                break;
            case 'L': {
                const std::string_view body = LineBody(line);
                // c: the first comma's column, 0 without one; the coordinates are counted from it.
                const std::size_t comma = body.find(',');
                // Example: a comma in column 8 makes c 8, so the name is columns 1-7 trimmed and
                // X, Y, Z come from columns 9-13, 15-19 and 21-25; without a comma X starts at
                // column 1.
                const std::size_t c = comma == std::string_view::npos ? 0 : comma + 1;
                LocationNodeData record;
                if (c > 1) record.Name = std::string(TrimmedView(body.substr(0, c - 1)));
                // The || stops at the first bad coordinate, so `error` holds its message; the
                // record is kept only after all three convert, so a bad line adds nothing.
                if (!Coordinate(body, c + 1, record.X, result.error) ||
                    !Coordinate(body, c + 7, record.Y, result.error) ||
                    !Coordinate(body, c + 13, record.Z, result.error)) {
                    result.status = CatalogueReadResult::Status::BadLine;
                    result.line = lineNumber;
                    return result;
                }
                const std::int32_t index = into.addRecord(std::move(record));
                // The record was moved into the vector, so the node text is copied from the stored
                // one.
                tree.add(ParentOrRoot(subCategory), into.records.back().Name, index);
                progress.step();
                break;
            }
            default:
                break;
        }
    }
    return result;
}

CatalogueReadResult ReadLocationCatalogueFile(const std::string& path, Progress& progress, LocationCatalogue& into) {
    CatalogueReadResult result;
    std::optional<OpenedCatalogue> opened = OpenCatalogue(path, kLocationsCaption, progress, result);
    if (!opened) return result;
    return ParseLocationCatalogue(opened->reader, progress, into);
}

}  // namespace qmk
