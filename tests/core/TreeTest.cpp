/*
 * Tests the Tree container through NodeId handles: adding children, walking in tree order, mapping
 * between nodes, positions and sibling rows, case-insensitive sorting, subtree removal and very
 * deep trees. Outline flattens a tree into one indented string, so a single comparison checks
 * shape and order together. Sample builds one small fixed tree that most tests start from.
 */
#include <gtest/gtest.h>

#include "tree/Tree.h"

namespace qmk {
namespace {

// Texts in tree order, each indented by its level, so a whole tree compares as one string.
std::string Outline(const Tree& tree) {
    std::string out;
    // The callback returns true at every node, as the deep-tree test does, so the whole tree is
    // visited.
    tree.walk([&](NodeId id) {
        out += std::string(static_cast<std::size_t>(tree.level(id)) * 2, ' ') + tree.text(id) + '\n';
        return true;
    });
    return out;
}

// group A { cat b { x, Y }, cat a }, group c
struct Sample {
    Tree tree;
    NodeId a, b, x, y, a2, c;
    Sample() {
        a = tree.add(Tree::kRoot, "A");
        // The third argument to add is a record number; "A" and "c" get none, so hasRecord is
        // false for them.
        b = tree.add(a, "b", 0);
        x = tree.add(b, "x", 1);
        y = tree.add(b, "Y", 2);
        a2 = tree.add(a, "a", 3);
        c = tree.add(Tree::kRoot, "c");
    }
};

TEST(Tree, TreeOrderVisitsEachNodeBeforeItsChildren) {
    Sample s;
    EXPECT_EQ(Outline(s.tree), "A\n  b\n    x\n    Y\n  a\nc\n");
    EXPECT_EQ(s.tree.size(), 6u);
    // Tree order lists each node before its children and each child list in insertion order.
    EXPECT_EQ(s.tree.inTreeOrder(), (std::vector<NodeId>{s.a, s.b, s.x, s.y, s.a2, s.c}));
    for (std::size_t position = 0; position < 6; ++position) {
        const NodeId id = s.tree.nodeAt(position);
        EXPECT_EQ(s.tree.positionOf(id), position);
    }
    // A position past the last node gives kNoNode.
    EXPECT_EQ(s.tree.nodeAt(6), kNoNode);
    EXPECT_EQ(s.tree.record(s.y), 2);
    EXPECT_FALSE(s.tree.hasRecord(s.a));
    EXPECT_EQ(s.tree.level(s.x), 2);
    EXPECT_EQ(s.tree.parent(s.x), s.b);
    // row is the index among siblings: "Y" is the second child of "b", so its row is 1.
    EXPECT_EQ(s.tree.row(s.y), 1u);
}

TEST(Tree, SortOrdersEveryLevelIgnoringCaseAndKeepsRecordsWithTheirNodes) {
    Sample s;
    s.tree.sortAll();
    // Sorting reorders every level, so "a" comes before "b" under "A", and "x" stays before "Y"
    // because case is ignored.
    EXPECT_EQ(Outline(s.tree), "A\n  a\n  b\n    x\n    Y\nc\n");
    EXPECT_EQ(s.tree.record(s.a2), 3);
    EXPECT_EQ(s.tree.row(s.a2), 0u);
    EXPECT_EQ(s.tree.row(s.b), 1u);
    // After the sort, tree order is A, a, b, x, Y, so Y moves to position 4.
    EXPECT_EQ(s.tree.positionOf(s.y), 4u);
}

TEST(Tree, TextOrderTable) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    // When two texts match ignoring case, the one with upper-case letters sorts first, as "Zed"
    // before "zed" shows. A prefix sorts before any longer text, which puts "a1" before "a10".
    const Case cases[] = {
        {"apple", "Banana", true},  {"Banana", "apple", false}, {"gold", "GOLD coin", true},
        {"Zed", "zed", true},       {"zed", "Zed", false},      {"", "a", true},
        {"a1", "a10", true},        {"[x]", "a", false},  // '[' sorts after the upper-case letters
    };
    for (const Case& c : cases) EXPECT_EQ(TreeTextLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(Tree, RemoveTakesTheSubtreeAndRenumbersTheSiblings) {
    Sample s;
    // Removing "b" also removes "x" and "Y", and "a" moves up to row 0.
    s.tree.remove(s.b);
    EXPECT_EQ(Outline(s.tree), "A\n  a\nc\n");
    EXPECT_EQ(s.tree.size(), 3u);
    EXPECT_FALSE(s.tree.isLive(s.x));
    EXPECT_EQ(s.tree.row(s.a2), 0u);
    s.tree.remove(s.b);  // a second removal changes nothing
    // Removing the root is ignored, and so is removing an already removed node.
    s.tree.remove(Tree::kRoot);
    EXPECT_EQ(s.tree.size(), 3u);
    const NodeId d = s.tree.add(s.a, "d");
    // A new child is appended after the existing siblings, so it gets row 1.
    EXPECT_EQ(s.tree.row(d), 1u);
    EXPECT_EQ(Outline(s.tree), "A\n  a\n  d\nc\n");
}

TEST(Tree, DeepTreesWalkWithoutRecursion) {
    Tree tree;
    NodeId at = Tree::kRoot;
    // Each node is added under the previous one, giving a single chain 200000 levels deep.
    for (int i = 0; i < 200000; ++i) at = tree.add(at, "n");
    std::size_t seen = 0;
    tree.walk([&](NodeId) { return ++seen > 0; });
    EXPECT_EQ(seen, 200000u);
}

}  // namespace
}  // namespace qmk
