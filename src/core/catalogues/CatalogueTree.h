#pragma once
// What every catalogue holds: the tree the tab shows and the records its nodes point at, kept together so
// a node's record is found, and a new one added, the same way for items, locations and NPCs.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tree/Tree.h"

namespace qmk {

template <class Record>
struct CatalogueTree {
    Tree tree;
    std::vector<Record> records;

    // The record of a node, or nullptr for a node without one and for kNoNode (a click on empty space).
    const Record* recordOf(NodeId node) const {
        if (node == kNoNode || !tree.hasRecord(node)) return nullptr;
        return &records[static_cast<std::size_t>(tree.record(node))];
    }
    // Keeps a record and returns the index a node carries for it.
    std::int32_t addRecord(Record record) {
        records.push_back(std::move(record));
        return static_cast<std::int32_t>(records.size() - 1);
    }
    void clear() {
        tree.clear();
        records.clear();
    }
};

// A line whose parent kind has not been read yet goes to the top level rather than being lost.
inline NodeId ParentOrRoot(NodeId parent) { return parent == kNoNode ? Tree::kRoot : parent; }

}  // namespace qmk
