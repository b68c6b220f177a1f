#pragma once
// Shows a core Tree in a QTreeView without copying it: each index carries its node id. Changes made
// through this adapter tell the views; a tree filled behind its back (a reader's bulk load) is shown
// after reset().
#include <QAbstractItemModel>
#include <string>

#include "tree/Tree.h"

namespace qmk {

class TreeModel final : public QAbstractItemModel {
public:
    explicit TreeModel(Tree& tree, QObject* parent = nullptr);

    // The node behind an index; kRoot for the invalid index.
    NodeId nodeOf(const QModelIndex& index) const;
    // The index of a node; the invalid index for the root or a removed node.
    QModelIndex indexOf(NodeId node) const;

    // After the tree was changed directly (a load): every view starts over.
    void reset();
    NodeId addNode(NodeId parent, std::string text, std::int32_t record = kNoRecord);
    void removeNode(NodeId node);
    void setNodeText(NodeId node, std::string text);
    // Sorts every level; selections and expanded nodes follow their nodes.
    void sortAll();

    // Node texts are shown as Latin-1 (one character per byte) unless the file they come from is UTF-8.
    void setUtf8Texts(bool utf8) { utf8_ = utf8; }

    Tree& tree() { return tree_; }
    const Tree& tree() const { return tree_; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The role under which data() gives a node's record index (kNoRecord for none).
    static constexpr int RecordRole = Qt::UserRole + 1;

private:
    Tree& tree_;
    bool utf8_ = false;
};

}  // namespace qmk
