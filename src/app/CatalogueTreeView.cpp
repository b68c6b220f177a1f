#include "CatalogueTreeView.h"

#include <QMouseEvent>

namespace qmk {

CatalogueTreeView::CatalogueTreeView(const QString& objectName, TreeModel* model, QWidget* parent)
    : QTreeView(parent), model_(model) {
    setObjectName(objectName);
    setModel(model);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the same height: a hundred thousand rows lay out without measuring each one.
    setUniformRowHeights(true);
}

void CatalogueTreeView::expandEveryNode() {
    // With a layout pending, expand() only notes the node; the one layout afterwards places every row.
    scheduleDelayedItemsLayout();
    const Tree& tree = model_->tree();
    tree.walk([&](NodeId node) {
        if (!tree.children(node).empty()) expand(model_->indexOf(node));
        return true;
    });
    executeDelayedItemsLayout();
}

void CatalogueTreeView::showNode(NodeId node) {
    const QModelIndex index = model_->indexOf(node);
    if (!index.isValid()) return;
    setCurrentIndex(index);
    scrollTo(index);
}

void CatalogueTreeView::mousePressEvent(QMouseEvent* event) {
    // The node under the pointer as the press found it, whatever the press then does to the selection.
    const QModelIndex under = indexAt(event->position().toPoint());
    const NodeId node = under.isValid() ? model_->nodeOf(under) : kNoNode;
    QTreeView::mousePressEvent(event);
    choose(node);
}

void CatalogueTreeView::keyReleaseEvent(QKeyEvent* event) {
    QTreeView::keyReleaseEvent(event);
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    choose(selected.isEmpty() ? kNoNode : model_->nodeOf(selected.front()));
}

void CatalogueTreeView::choose(NodeId node) {
    if (chooser_) chooser_(node);
}

}  // namespace qmk
