/*
 * Checks the item search in two layers: SearchMatches, the rule deciding whether a search text
 * matches one node's text, and ItemSearch, which walks a Tree in display order from a remembered
 * position. The fixture builds an eight-node tree in the order given in its SetUp comment, and
 * hitAt turns an Outcome into the position of its hit. The walk tests pin down the rules. search
 * restarts from node 0, while searchAgain begins one past the remembered position. Running off the
 * end resets that position to 0, and the third argument, the node count, is where the walk stops.
 */
#include <gtest/gtest.h>

#include "catalogues/ItemSearch.h"

namespace qmk::testing {
namespace {

// Each row gives a search text, a node text and the expected answer. Matching finds the search
// text anywhere in the node text, ignoring the case of letters, after the search text's outer
// blanks are dropped. Inner blanks count, and an empty or all-blank search matches nothing. The
// 8-bit bytes must be equal even where the plain p folds.
TEST(ItemSearch, MatchRule) {
    const struct {
        const char* search;
        const char* node;
        bool matches;
    } cases[] = {
        {"gold", "Gold Coin", true},        {"gold", "GOLD", true},
        {"GoLd", "a gold ring", true},      {" sword ", "Longsword", true},
        {"sword", "  Longsword  ", true},   {"long sword", "Longsword", false},
        {"", "Anything", false},            {"   ", "Anything", false},
        {"\xE9p\xE9", "\xC9P\xC9", false},  {"\xE9p\xE9", "\xE9P\xE9", true},
        {"dagger", "Dag", false},           {"coin", "Gold Coin", true},
    };
    // The streamed text names the failing row, since the loop would otherwise report only the two
    // booleans.
    for (const auto& c : cases)
        EXPECT_EQ(SearchMatches(c.search, c.node), c.matches) << '"' << c.search << "\" in \"" << c.node << '"';
}

class ItemSearchWalk : public ::testing::Test {
protected:
    // Tree order: 0 Weapons, 1 Swords, 2 Longsword, 3 Broadsword, 4 Gold, 5 gold coin, 6 Armour, 7 Gold Plate
    void SetUp() override {
        const NodeId weapons = tree.add(Tree::kRoot, "Weapons");
        const NodeId swords = tree.add(weapons, "Swords", 0);
        tree.add(swords, "Longsword", 1);
        tree.add(swords, "Broadsword", 2);
        const NodeId gold = tree.add(weapons, "Gold", 3);
        tree.add(gold, "gold coin", 4);
        const NodeId armour = tree.add(Tree::kRoot, "Armour");
        tree.add(armour, "Gold Plate", 5);
    }
    // Returns 999 when there is no hit, a position no tree here reaches, so the caller's EXPECT_EQ
    // fails as well as this check.
    std::size_t hitAt(const ItemSearch::Outcome& outcome) const {
        EXPECT_TRUE(outcome.hit.has_value()) << outcome.message;
        return outcome.hit ? outcome.hit->position : 999;
    }
    Tree tree;
    ItemSearch search;
};

TEST_F(ItemSearchWalk, SearchAgainWalksThroughTheLaterHitsThenSaysNoMore) {
    // A fresh search reaches Gold at 4 first, because nodes 0 to 3 do not contain gold.
    EXPECT_EQ(hitAt(search.search(tree, "gold", tree.size())), 4u);
    // A second search call does not continue from 4; it restarts and lands on Gold again.
    EXPECT_EQ(tree.text(search.search(tree, "gold", tree.size()).hit->node), "Gold");
    // searchAgain continues after the remembered 4: gold coin at 5, then Gold Plate at 7, skipping
    // Armour at 6.
    EXPECT_EQ(hitAt(search.searchAgain(tree, "gold", tree.size())), 5u);
    EXPECT_EQ(hitAt(search.searchAgain(tree, "gold", tree.size())), 7u) << "the last node";
    EXPECT_EQ(search.position(), 7u);
    // Past 7 nothing is left, so the outcome has no hit and the remembered position falls back to
    // 0.
    const ItemSearch::Outcome end = search.searchAgain(tree, "gold", tree.size());
    EXPECT_FALSE(end.hit);
    EXPECT_EQ(end.message, "No more matches.");
    EXPECT_EQ(search.position(), 0u);
}

// After "Not found." the position is 0, and searchAgain looks from 0 + 1 = 1. It runs off the end
// without ever seeing node 0; only search starts there.
TEST_F(ItemSearchWalk, AfterRunningOffTheEndSearchAgainStartsAtTheSecondNode) {
    EXPECT_EQ(search.search(tree, "nothing", tree.size()).message, "Not found.");
    EXPECT_EQ(search.position(), 0u);
    // "Weapons" is node 0: only Search looks at it.
    EXPECT_EQ(search.searchAgain(tree, "weapons", tree.size()).message, "No more matches.");
    EXPECT_EQ(hitAt(search.search(tree, "weapons", tree.size())), 0u);
}

// The remembered position is shared across texts. "sword" hits Swords at 1, so searchAgain for
// "gold" looks from 2 and finds 4. A later "sword" from 5 finds nothing.
TEST_F(ItemSearchWalk, ANewTextContinuesAfterTheLastHitOfTheOldOne) {
    EXPECT_EQ(hitAt(search.search(tree, "sword", tree.size())), 1u);
    EXPECT_EQ(hitAt(search.searchAgain(tree, "gold", tree.size())), 4u);
    EXPECT_EQ(search.searchAgain(tree, "sword", tree.size()).message, "No more matches.")
        << "the swords lie before Gold";
}

// sortAll reorders the tree, and hit positions follow the new order: gold first appears in Gold
// Plate at 1, sword in Swords at 5.
TEST_F(ItemSearchWalk, HitsFollowTheSortedOrderAndStopAtTheNodeCount) {
    tree.sortAll();
    // Sorted: 0 Armour, 1 Gold Plate, 2 Weapons, 3 Gold, 4 gold coin, 5 Swords, 6 Broadsword, 7 Longsword
    EXPECT_EQ(hitAt(search.search(tree, "gold", tree.size())), 1u);
    EXPECT_EQ(hitAt(search.search(tree, "sword", tree.size())), 5u);
    // With 7 as the end only positions 0 to 6 are searched, so Longsword at 7 is out of reach.
    EXPECT_EQ(search.search(tree, "longsword", 7).message, "Not found.") << "the end is the node count";
}

// With no nodes both calls end at once, each with its own message.
TEST(ItemSearch, EmptyTreeIsNotFound) {
    Tree tree;
    ItemSearch search;
    EXPECT_EQ(search.search(tree, "gold", 0).message, "Not found.");
    EXPECT_EQ(search.searchAgain(tree, "gold", 0).message, "No more matches.");
}

}  // namespace
}  // namespace qmk::testing
