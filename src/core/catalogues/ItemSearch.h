#pragma once
// Search and Search Again over the item tree. A node matches when the search text, with a to z upper-cased
// and blanks trimmed at both ends, is not empty and occurs anywhere in the node's text treated the same
// way; every level is tested. Nodes are examined in tree order as the tree stands now (after a sort,
// the sorted order), up to the last node the reader added.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tree/Tree.h"

namespace qmk {

struct SearchHit {
    NodeId node;
    std::size_t position;  // tree-order index
};

// The first matching node at tree-order position `start` or later, below `end`.
std::optional<SearchHit> FindInTreeOrder(const Tree& tree, std::string_view searchText, std::size_t start,
                                         std::size_t end);

// Whether `nodeText` matches `searchText` under the rule above.
bool SearchMatches(std::string_view searchText, std::string_view nodeText);

class ItemSearch {
public:
    struct Outcome {
        std::optional<SearchHit> hit;
        std::string message;  // "Not found." or "No more matches." when there is no hit
    };

    // From the first node.
    Outcome search(const Tree& tree, std::string_view searchText, std::size_t nodeCount);
    // From the node after the last hit. After a search that ran off the end the position is 0, so the
    // first node is examined only by search().
    Outcome searchAgain(const Tree& tree, std::string_view searchText, std::size_t nodeCount);

    // The tree-order index of the last hit; 0 at start and after a search ran off the end.
    std::size_t position() const { return position_; }

private:
    Outcome run(const Tree& tree, std::string_view searchText, std::size_t start, std::size_t nodeCount,
                const char* notFound);
    std::size_t position_ = 0;
};

}  // namespace qmk
