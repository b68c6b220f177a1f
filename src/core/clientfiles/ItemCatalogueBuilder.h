#pragma once
// An items.txt in the tool's own format built from the client's tiledata.mul: every named item, grouped
// by what the client says it is, no sub-category holding more than kItemsPerSubCategory items.
#include <cstddef>
#include <string>

#include "clientfiles/TileData.h"

namespace qmk {

inline constexpr std::size_t kItemsPerSubCategory = 200;

struct BuiltItemCatalogue {
    std::string text;        // lines ended with CR LF, as the tool's own files are
    std::size_t items = 0;   // item lines written
    std::string error;       // set when tiledata could not be read
};

BuiltItemCatalogue BuildItemCatalogue(const TileDataItems& tiles);

// The item name as the catalogue shows it: singular, printable ASCII, trimmed; empty when nothing is left.
std::string CatalogueItemName(std::string_view stored);

}  // namespace qmk
