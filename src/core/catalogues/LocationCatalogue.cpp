#include "catalogues/LocationCatalogue.h"

#include "catalogues/CatalogueLine.h"
#include "text/TextHelpers.h"

namespace qmk {

const std::string kLocationFiller = "0" + std::string(79, ' ');

namespace {

NodeId OrRoot(NodeId parent) { return parent == kNoNode ? Tree::kRoot : parent; }

// One coordinate's five columns as decimal text, or the conversion error the tool shows.
bool Coordinate(std::string_view body, std::size_t first, std::string& value, std::string& error) {
    const std::string_view text = TrimmedView(Columns(body, first, 5));
    const std::optional<std::int32_t> number = ParseInt32(text);
    if (!number) {
        error = "'" + std::string(text) + "' is not a valid integer value";
        return false;
    }
    value = IntToStrSafe(*number);
    return true;
}

}  // namespace

CatalogueReadResult ParseLocationCatalogue(LineReader& reader, Progress& progress, LocationCatalogue& into) {
    CatalogueReadResult result;
    Tree& tree = into.tree;
    NodeId category = kNoNode;
    NodeId subCategory = kNoNode;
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
                into.records.push_back({kLocationFiller, kLocationFiller, kLocationFiller, kLocationFiller});
                subCategory = tree.add(OrRoot(category), std::string(LineBody(line)),
                                       static_cast<std::int32_t>(into.records.size() - 1));
                break;
            case 'L': {
                const std::string_view body = LineBody(line);
                // c: the first comma's column, 0 without one; the coordinates are counted from it.
                const std::size_t comma = body.find(',');
                const std::size_t c = comma == std::string_view::npos ? 0 : comma + 1;
                LocationNodeData record;
                if (c > 1) record.Name = std::string(TrimmedView(body.substr(0, c - 1)));
                if (!Coordinate(body, c + 1, record.X, result.error) ||
                    !Coordinate(body, c + 7, record.Y, result.error) ||
                    !Coordinate(body, c + 13, record.Z, result.error)) {
                    result.status = CatalogueReadResult::Status::BadLine;
                    result.line = lineNumber;
                    return result;
                }
                into.records.push_back(std::move(record));
                tree.add(OrRoot(subCategory), into.records.back().Name,
                         static_cast<std::int32_t>(into.records.size() - 1));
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
