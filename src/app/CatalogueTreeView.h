#pragma once
// A read-only tree view over a core tree that reports the node the user chose: the node under the
// pointer when a mouse button goes down (kNoNode over empty space), the selected node when any key is
// released in it (kNoNode when none is selected).
#include <QTreeView>
#include <functional>

#include "TreeModel.h"

namespace qmk {

class CatalogueTreeView final : public QTreeView {
    Q_OBJECT

public:
    using Chooser = std::function<void(NodeId)>;

    CatalogueTreeView(const QString& objectName, TreeModel* model, QWidget* parent = nullptr);
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    TreeModel* treeModel() const { return model_; }
    // Expands every node that has children, at every level. QTreeView::expandAll also records every leaf
    // as expanded, a persistent index each: 100,000 of them made Expand All and the next Colapse All
    // take several frames.
    void expandEveryNode();
    // Selects a node, gives it the focus mark and scrolls to it, expanding its parents.
    void showNode(NodeId node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void choose(NodeId node);

    TreeModel* model_;
    Chooser chooser_;
};

}  // namespace qmk
