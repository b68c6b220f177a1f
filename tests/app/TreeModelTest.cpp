#include <QAbstractItemModelTester>
#include <QTreeView>
#include <gtest/gtest.h>

#include "TreeModel.h"

namespace qmk {
namespace {

TEST(TreeModel, PassesTheModelTesterThroughLoadsEditsAndSorts) {
    Tree tree;
    TreeModel model(tree);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTreeView view;
    view.setModel(&model);

    // A bulk load behind the model's back, then a reset.
    const NodeId g = tree.add(Tree::kRoot, "Weapons");
    const NodeId swords = tree.add(g, "Swords", 0);
    tree.add(swords, "Longsword", 1);
    tree.add(swords, "Cutlass", 2);
    model.reset();
    view.expandAll();
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex swordsIndex = model.indexOf(swords);
    EXPECT_EQ(model.data(swordsIndex).toString(), QStringLiteral("Swords"));
    EXPECT_EQ(model.data(model.index(0, 0, swordsIndex), TreeModel::RecordRole).toInt(), 1);

    const NodeId armour = model.addNode(Tree::kRoot, "Armour");
    const NodeId helm = model.addNode(armour, "Helm", 3);
    view.setCurrentIndex(model.indexOf(helm));

    model.sortAll();  // Armour before Weapons, Cutlass before Longsword; the selection follows Helm
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Armour"));
    EXPECT_EQ(model.data(model.index(0, 0, model.indexOf(swords))).toString(), QStringLiteral("Cutlass"));
    EXPECT_EQ(model.nodeOf(view.currentIndex()), helm);

    model.setNodeText(helm, "Close Helm");
    EXPECT_EQ(model.data(model.indexOf(helm)).toString(), QStringLiteral("Close Helm"));
    model.removeNode(swords);
    EXPECT_EQ(model.rowCount(model.indexOf(g)), 0);
    EXPECT_FALSE(model.indexOf(swords).isValid());
    // Bytes above 127 reach the view as the same Latin-1 characters.
    model.addNode(g, "Espada r\xE1pida");
    EXPECT_EQ(model.data(model.index(0, 0, model.indexOf(g))).toString(), QString::fromUtf8("Espada rápida"));
}

}  // namespace
}  // namespace qmk
