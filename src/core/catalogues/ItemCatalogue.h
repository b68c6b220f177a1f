#pragma once
// The item catalogue (items.txt): groups, categories, sub-categories and items in a four-level tree.
//
//   /  comment                     G= group (root, no record)      C= category (under the last group)
//   S? sub-category (any 2nd char) I? item (any 2nd char)          anything else, lower case too: ignored
//
// An item's body holds the name in columns 1-50 and the hexadecimal item number in columns 51-54.
// A line whose parent kind has not been seen yet is added at the root level rather than lost.
#include <string>
#include <vector>

#include "catalogues/CatalogueRead.h"
#include "catalogues/CatalogueTree.h"
#include "catalogues/InlineText.h"

namespace qmk {

struct ItemNodeData {
    // Both come from fixed columns of the body, so they never outgrow these sizes.
    InlineText<50> Name;   // empty for category and sub-category nodes
    InlineText<4> ItemId;  // hexadecimal text as written (0EED), not checked; empty for categories
};

// A group node has no record.
struct ItemCatalogue : CatalogueTree<ItemNodeData> {
    // Every node the reader added, all four kinds: where the search ends.
    std::size_t nodeCount() const { return tree.size(); }
};

inline constexpr const char* kItemsCaption = "Loading ITEMS.TXT";

// Appends the lines of `reader` to `into`, one progress step per item line. begin() has been called.
void ParseItemCatalogue(LineReader& reader, Progress& progress, ItemCatalogue& into);
// Count, show, parse, for bytes already in memory.
void ReadItemCatalogue(LineReader& reader, Progress& progress, ItemCatalogue& into);
// Open, count, show, parse: the whole read as the tool does it.
CatalogueReadResult ReadItemCatalogueFile(const std::string& path, Progress& progress, ItemCatalogue& into);

}  // namespace qmk
