/*
 * Adapts a core Tree to Qt's item model without copying it. Each valid index carries its node id
 * as the internal id, and the invalid index stands for kRoot, so index(), parent() and rowCount()
 * all ask the tree directly. addNode, removeNode, setNodeText and sortAll wrap the tree call in
 * the matching Qt notifications, so views and persistent indexes stay in step. A tree filled
 * directly is only shown after reset().
 */
#include "TreeModel.h"

#include "Latin1.h"

namespace qmk {

TreeModel::TreeModel(Tree& tree, QObject* parent) : QAbstractItemModel(parent), tree_(tree) {}

// This relies on every valid index having been made by createIndex in this class, with the node id
// stored as its internal id.
NodeId TreeModel::nodeOf(const QModelIndex& index) const {
    if (!index.isValid()) return Tree::kRoot;
    return static_cast<NodeId>(index.internalId());
}

QModelIndex TreeModel::indexOf(NodeId node) const {
    // A top-level node's parent is kRoot, which maps to the invalid index, as Qt expects for
    // top-level rows. An id that is no longer live also maps to it, so it never produces an index.
    if (node == Tree::kRoot || !tree_.isLive(node)) return {};
    return createIndex(static_cast<int>(tree_.row(node)), 0, static_cast<quintptr>(node));
}

void TreeModel::reset() {
    // Nothing changes between the two calls. The tree was already changed, and the pair only makes
    // every view drop its indexes and query again.
    beginResetModel();
    endResetModel();
}

NodeId TreeModel::addNode(NodeId parentNode, std::string text, std::int32_t record) {
    // The row is the child count taken before add, which is one past the last child. For example,
    // under a parent with three children the new node is announced as row 3.
    const int row = static_cast<int>(tree_.children(parentNode).size());
    beginInsertRows(indexOf(parentNode), row, row);
    const NodeId id = tree_.add(parentNode, std::move(text), record);
    endInsertRows();
    return id;
}

void TreeModel::removeNode(NodeId node) {
    // The root and dead nodes have no row to announce, so nothing is sent to the views or the
    // tree.
    if (node == Tree::kRoot || !tree_.isLive(node)) return;
    // The row and the parent index must be read before tree_.remove, while the node is still in
    // the tree.
    const int row = static_cast<int>(tree_.row(node));
    beginRemoveRows(indexOf(tree_.parent(node)), row, row);
    tree_.remove(node);
    endRemoveRows();
}

void TreeModel::setNodeText(NodeId node, std::string text) {
    tree_.setText(node, std::move(text));
    const QModelIndex at = indexOf(node);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

void TreeModel::sortAll() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the selection and expanded nodes, are turned into node ids
    // before the sort. Each id is looked up again afterwards, so every index follows its node to
    // the node's new row.
    const QModelIndexList before = persistentIndexList();
    std::vector<NodeId> nodes;
    nodes.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) nodes.push_back(nodeOf(index));
    tree_.sortAll();
    QModelIndexList after;
    after.reserve(before.size());
    for (NodeId node : nodes) after.push_back(indexOf(node));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parentIndex) const {
    if (column != 0 || row < 0) return {};
    const auto& kids = tree_.children(nodeOf(parentIndex));
    if (static_cast<std::size_t>(row) >= kids.size()) return {};
    return createIndex(row, 0, static_cast<quintptr>(kids[static_cast<std::size_t>(row)]));
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOf(tree_.parent(nodeOf(child)));
}

int TreeModel::rowCount(const QModelIndex& parentIndex) const {
    // Only column 0 has children, because the model has a single column.
    if (parentIndex.column() > 0) return 0;
    return static_cast<int>(tree_.children(nodeOf(parentIndex)).size());
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

bool TreeModel::hasChildren(const QModelIndex& parentIndex) const {
    if (parentIndex.column() > 0) return false;
    return !tree_.children(nodeOf(parentIndex)).empty();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const NodeId node = nodeOf(index);
    if (role == Qt::DisplayRole) {
        const std::string& text = tree_.text(node);
        // Texts are read as UTF-8 only after setUtf8Texts(true). Otherwise ToQString converts the
        // bytes.
        if (utf8_) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return ToQString(text);
    }
    if (role == RecordRole) return tree_.record(node);
    return {};
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace qmk
