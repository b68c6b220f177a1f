#pragma once
// The one tree behind every catalogue, template list and account list: nodes with a text, an optional
// record and ordered children. Nodes live in one flat array and are named by their index, which never
// changes (sorting reorders children, removing unlinks), so a million nodes cost a million small entries
// and no pointer chasing. Records are kept by the owner of the tree in an array of its own record type;
// a node only carries the record's index.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

using NodeId = std::uint32_t;
inline constexpr NodeId kNoNode = 0xFFFFFFFFu;
inline constexpr std::int32_t kNoRecord = -1;

class Tree {
public:
    // The invisible root above the top-level nodes. Its children are the tree's first level.
    static constexpr NodeId kRoot = 0;

    Tree();

    // Adds a node as the last child of `parent` (kRoot for the top level) and returns its id.
    NodeId add(NodeId parent, std::string text, std::int32_t record = kNoRecord);
    // Unlinks a node with everything below it. Their ids stay unused; records stay with their owner.
    void remove(NodeId node);
    void clear();
    // Room for this many nodes, so a reader that knows its line count fills the tree without moving it.
    void reserve(std::size_t nodes) { nodes_.reserve(nodes + 1); }

    const std::string& text(NodeId node) const { return nodes_[node].text; }
    void setText(NodeId node, std::string text) { nodes_[node].text = std::move(text); }
    std::int32_t record(NodeId node) const { return nodes_[node].record; }
    bool hasRecord(NodeId node) const { return nodes_[node].record != kNoRecord; }
    NodeId parent(NodeId node) const { return nodes_[node].parent; }
    const std::vector<NodeId>& children(NodeId node) const { return nodes_[node].children; }
    // Position of a node among its parent's children.
    std::size_t row(NodeId node) const { return nodes_[node].row; }
    // Depth below the root: 0 for a top-level node.
    int level(NodeId node) const;
    bool isLive(NodeId node) const { return node < nodes_.size() && nodes_[node].live; }

    // Number of nodes in the tree, the root not counted.
    std::size_t size() const { return liveCount_; }
    bool empty() const { return liveCount_ == 0; }

    // Tree order: top to bottom, each node followed by its children, whatever is expanded on screen.
    // Returns false from `visit` to stop early.
    void walk(const std::function<bool(NodeId)>& visit) const;
    // The node at a tree-order position (0 = the first top-level node), or kNoNode past the end.
    NodeId nodeAt(std::size_t position) const;
    // The tree-order position of a node.
    std::size_t positionOf(NodeId node) const;
    // Every node in tree order, for walks that go by position many times (search again).
    std::vector<NodeId> inTreeOrder() const;

    // Sorts the children of every node by text, byte by byte with letters folded to one case as a tree
    // view's default comparison does; equal texts keep their order.
    void sortAll();
    // Sorts the children of every node with the given "less than".
    void sortAll(const std::function<bool(const std::string&, const std::string&)>& less);

private:
    struct Node {
        std::string text;
        std::vector<NodeId> children;
        NodeId parent = kNoNode;
        std::uint32_t row = 0;
        std::int32_t record = kNoRecord;
        bool live = true;
    };
    void renumber(NodeId parent, std::size_t from);

    std::vector<Node> nodes_;
    std::size_t liveCount_ = 0;
};

// The tree's default text order: case-insensitive for a to z, then by bytes.
bool TreeTextLess(const std::string& a, const std::string& b);

}  // namespace qmk
