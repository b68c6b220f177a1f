#pragma once
// The location catalogue (location.txt): categories, sub-categories and places in a three-level tree.
//
//   /  comment     C= category (root, no record)     S? sub-category (any 2nd char)     L? location
//
// A location's body is the name, a comma, then X, Y and Z in three 5-column fields counted from the
// comma, one separator column between them. Each coordinate is converted as an integer (sign, decimal,
// or $ and hexadecimal) and kept as its decimal text; one that does not convert ends the read.
#include <string>
#include <vector>

#include "catalogues/CatalogueRead.h"
#include "catalogues/CatalogueTree.h"

namespace qmk {

struct LocationNodeData {
    std::string Name;
    std::string X;
    std::string Y;
    std::string Z;
};

// What a sub-category record holds in all four fields: "0" and 79 blanks, untrimmed.
extern const std::string kLocationFiller;

// A category node has no record.
struct LocationCatalogue : CatalogueTree<LocationNodeData> {};

inline constexpr const char* kLocationsCaption = "Loading LOCATION.TXT";

// Appends the lines of `reader`; stops at the first coordinate that does not convert (BadLine).
CatalogueReadResult ParseLocationCatalogue(LineReader& reader, Progress& progress, LocationCatalogue& into);
CatalogueReadResult ReadLocationCatalogueFile(const std::string& path, Progress& progress, LocationCatalogue& into);

}  // namespace qmk
