#include "catalogues/CatalogueRead.h"

#include <algorithm>
#include <climits>

namespace qmk {

std::optional<OpenedCatalogue> OpenCatalogue(const std::string& path, const std::string& caption, Progress& progress,
                                             CatalogueReadResult& failure) {
    std::string reason;
    std::optional<LineReader> reader = LineReader::open(path, &reason);
    if (!reader) {
        failure.status = CatalogueReadResult::Status::CannotOpen;
        failure.error = reason;
        return std::nullopt;
    }
    const std::size_t lines = BeginCatalogue(*reader, caption, progress);
    return OpenedCatalogue{std::move(*reader), lines};
}

std::size_t BeginCatalogue(const LineReader& reader, const std::string& caption, Progress& progress) {
    // The bar's maximum is an int; a file of more lines than that fills the bar early rather than wrap.
    const std::size_t lines = reader.countLines();
    progress.begin(caption, static_cast<int>(std::min<std::size_t>(lines, INT_MAX)));
    return lines;
}

}  // namespace qmk
