/*
 * Keeps every node in one vector with the root at index 0, which clear recreates. add appends a
 * node and gives it its row among its siblings. remove unlinks a subtree, renumbers the siblings
 * after it and marks the subtree dead, leaving its slots in place. walk visits nodes depth first,
 * and nodeAt, positionOf and inTreeOrder all count positions through it. sortAll reorders each
 * child list and then renumbers the rows.
 */
#include "tree/Tree.h"

#include <algorithm>

namespace qmk {

namespace {

// Only a to z are folded, to upper case: 'q' (113) becomes 'Q' (81); every other byte, including
// those above 127, compares as it is.
unsigned char Folded(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

}  // namespace

bool TreeTextLess(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Folded(static_cast<unsigned char>(a[i]));
        const unsigned char y = Folded(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // A text that is a prefix of the other under folding comes first: "ab" before "ABC".
    if (a.size() != b.size()) return a.size() < b.size();
    // Byte order puts upper case first, since 'A' is 65 and 'a' is 97: "Ab" sorts before "ab".
    return a < b;  // equal but for case: a fixed order, so a sort gives the same result every time
}

// Going through clear means a new tree already holds the root at index 0.
Tree::Tree() { clear(); }

void Tree::clear() {
    nodes_.clear();
    nodes_.push_back(Node{});  // the root
    liveCount_ = 0;
}

NodeId Tree::add(NodeId parent, std::string text, std::int32_t record) {
    const auto id = static_cast<NodeId>(nodes_.size());
    Node node;
    node.text = std::move(text);
    node.parent = parent;
    node.record = record;
    // The new node's row is its index in the parent's children, which it takes two lines below.
    node.row = static_cast<std::uint32_t>(nodes_[parent].children.size());
    nodes_.push_back(std::move(node));
    nodes_[parent].children.push_back(id);
    ++liveCount_;
    return id;
}

void Tree::remove(NodeId node) {
    // The root, dead ids and ids past the end are ignored, so removing a node twice does nothing.
    if (node == kRoot || !isLive(node)) return;
    const NodeId parentId = nodes_[node].parent;
    auto& siblings = nodes_[parentId].children;
    const std::size_t at = nodes_[node].row;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    // Siblings after the gap moved down by one, so only their rows from at onwards need fixing.
    renumber(parentId, at);
    // Everything below goes with it.
    std::vector<NodeId> pending{node};
    while (!pending.empty()) {
        const NodeId id = pending.back();
        pending.pop_back();
        Node& gone = nodes_[id];
        // liveCount_ drops once per node of the subtree; the child lists are released, but the
        // slots stay in nodes_, so no id is reused.
        gone.live = false;
        --liveCount_;
        pending.insert(pending.end(), gone.children.begin(), gone.children.end());
        gone.children.clear();
        gone.children.shrink_to_fit();
    }
}

void Tree::renumber(NodeId parentId, std::size_t from) {
    const auto& kids = nodes_[parentId].children;
    for (std::size_t i = from; i < kids.size(); ++i) nodes_[kids[i]].row = static_cast<std::uint32_t>(i);
}

int Tree::level(NodeId node) const {
    // Starting at -1 makes a top-level node 0: it counts itself, then its parent is the root and
    // the loop stops. The root itself gives -1.
    int depth = -1;
    for (NodeId at = node; at != kRoot && at != kNoNode; at = nodes_[at].parent) ++depth;
    return depth;
}

void Tree::walk(const std::function<bool(NodeId)>& visit) const {
    // An explicit stack: catalogues are shallow, but a fuzzed file must not be able to exhaust the call stack.
    std::vector<NodeId> stack(nodes_[kRoot].children.rbegin(), nodes_[kRoot].children.rend());
    while (!stack.empty()) {
        const NodeId id = stack.back();
        stack.pop_back();
        // Stopping here returns before this node's children are pushed.
        if (!visit(id)) return;
        const auto& kids = nodes_[id].children;
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
}

std::vector<NodeId> Tree::inTreeOrder() const {
    std::vector<NodeId> order;
    order.reserve(liveCount_);
    walk([&order](NodeId id) {
        order.push_back(id);
        return true;
    });
    return order;
}

NodeId Tree::nodeAt(std::size_t position) const {
    NodeId found = kNoNode;
    std::size_t index = 0;
    walk([&](NodeId id) {
        if (index++ == position) {
            found = id;
            return false;
        }
        return true;
    });
    return found;
}

std::size_t Tree::positionOf(NodeId node) const {
    std::size_t index = 0;
    // A node the walk never reaches, such as a removed one, also gives 0.
    std::size_t found = 0;
    walk([&](NodeId id) {
        if (id == node) {
            found = index;
            return false;
        }
        ++index;
        return true;
    });
    return found;
}

void Tree::sortAll() { sortAll(TreeTextLess); }

void Tree::sortAll(const std::function<bool(const std::string&, const std::string&)>& less) {
    // The root is included, so the top level is sorted too; dead nodes have no children left and
    // are skipped by the size check.
    for (NodeId id = 0; id < nodes_.size(); ++id) {
        auto& kids = nodes_[id].children;
        if (kids.size() < 2) continue;
        std::stable_sort(kids.begin(), kids.end(),
                         [&](NodeId a, NodeId b) { return less(nodes_[a].text, nodes_[b].text); });
        // The sort moved the ids, so every row is set again from 0.
        renumber(id, 0);
    }
}

}  // namespace qmk
