#pragma once
// Changes to a tree that a view may be showing: the app routes them through its model so the view
// follows; core code and tests change the tree directly.
#include <string>

#include "tree/Tree.h"

namespace qmk {

class TreeEdits {
public:
    virtual ~TreeEdits() = default;
    virtual NodeId addNode(NodeId parent, std::string text, std::int32_t record) = 0;
    virtual void removeNode(NodeId node) = 0;
};

class DirectTreeEdits final : public TreeEdits {
public:
    explicit DirectTreeEdits(Tree& tree) : tree_(tree) {}
    NodeId addNode(NodeId parent, std::string text, std::int32_t record) override {
        return tree_.add(parent, std::move(text), record);
    }
    void removeNode(NodeId node) override { tree_.remove(node); }

private:
    Tree& tree_;
};

}  // namespace qmk
