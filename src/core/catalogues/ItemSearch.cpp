/*
 * Matches search text against node texts with a to z folded to upper case, and walks the tree in
 * order for the first match within a range of positions. ItemSearch keeps the last hit's position
 * between calls, so searchAgain continues after it and a miss starts it over.
 */
#include "catalogues/ItemSearch.h"

#include "catalogues/CatalogueLine.h"
#include "text/TextHelpers.h"

namespace qmk {

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// Upper-cased a to z without a copy per node: the search text is folded once, each node while comparing.
bool ContainsFolded(std::string_view haystack, std::string_view foldedNeedle) {
    // Also keeps the subtraction below from wrapping.
    if (foldedNeedle.size() > haystack.size()) return false;
    const std::size_t last = haystack.size() - foldedNeedle.size();
    for (std::size_t at = 0; at <= last; ++at) {
        std::size_t i = 0;
        while (i < foldedNeedle.size() && UpperAscii(haystack[at + i]) == foldedNeedle[i]) ++i;
        if (i == foldedNeedle.size()) return true;
    }
    return false;
}

std::string FoldedSearchText(std::string_view searchText) { return ToUpperAscii(TrimmedView(searchText)); }

}  // namespace

bool SearchMatches(std::string_view searchText, std::string_view nodeText) {
    const std::string needle = FoldedSearchText(searchText);
    // An empty needle would match at position 0 of any text, hence the check first.
    return !needle.empty() && ContainsFolded(TrimmedView(nodeText), needle);
}

std::optional<SearchHit> FindInTreeOrder(const Tree& tree, std::string_view searchText, std::size_t start,
                                         std::size_t end) {
    const std::string needle = FoldedSearchText(searchText);
    std::optional<SearchHit> hit;
    if (needle.empty() || start >= end) return hit;
    std::size_t position = 0;
    tree.walk([&](NodeId node) {
        // Positions count every node the walk visits; the callback returns false once past `end`
        // or on a hit, and true to go on.
        if (position >= end) return false;
        if (position >= start && ContainsFolded(TrimmedView(tree.text(node)), needle)) {
            // position is not yet incremented, so it is the hit's own tree-order index.
            hit = SearchHit{node, position};
            return false;
        }
        ++position;
        return true;
    });
    return hit;
}

ItemSearch::Outcome ItemSearch::search(const Tree& tree, std::string_view searchText, std::size_t nodeCount) {
    return run(tree, searchText, 0, nodeCount, "Not found.");
}

ItemSearch::Outcome ItemSearch::searchAgain(const Tree& tree, std::string_view searchText, std::size_t nodeCount) {
    // Example: a hit at 7 makes the next call scan from 8; a miss resets position_ to 0, so the
    // call after that scans from 1.
    return run(tree, searchText, position_ + 1, nodeCount, "No more matches.");
}

ItemSearch::Outcome ItemSearch::run(const Tree& tree, std::string_view searchText, std::size_t start,
                                    std::size_t nodeCount, const char* notFound) {
    Outcome outcome;
    outcome.hit = FindInTreeOrder(tree, searchText, start, nodeCount);
    if (outcome.hit) {
        position_ = outcome.hit->position;
    } else {
        position_ = 0;
        outcome.message = notFound;
    }
    return outcome;
}

}  // namespace qmk
