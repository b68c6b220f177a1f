/*
 * Reads itemdesc.cfg in two passes over one LineReader. The first pass counts the header lines to
 * set the progress maximum and then rewinds. The second pass runs a two-state loop: outside a
 * block it tracks the current header number, and inside a block it fills a pending record until
 * the closing brace appends it to the tree and to records.
 */
#include "templates/ItemdescReader.h"

#include <algorithm>

#include "templates/ConfigLine.h"

namespace qmk {

namespace {

// Upper-case, so they can be compared with ConfigLine::upperKey and with ConfigKeyEquals.
constexpr std::string_view kHeaderKinds[] = {"ITEM",  "CONTAINER", "DOOR", "WEAPON",    "ARMOR",
                                             "HOUSE", "BOAT",      "MAP",  "SPELLBOOK", "SPELLSCROLL"};

bool IsHeader(const ConfigLine& line) {
    return std::find(std::begin(kHeaderKinds), std::end(kHeaderKinds), line.upperKey()) != std::end(kHeaderKinds);
}

// Looks only at each raw line's first word, with no line preparation. The reader is rewound before
// and after, so the reading pass starts at the top. The count covers header lines, while step runs
// once for each closed block.
int CountHeaders(LineReader& lines) {
    int count = 0;
    std::string_view raw;
    lines.rewind();
    while (lines.next(raw)) {
        const std::string_view word = FirstConfigWord(raw);
        for (std::string_view kind : kHeaderKinds)
            if (ConfigKeyEquals(word, kind)) ++count;
    }
    lines.rewind();
    return count;
}

}  // namespace

void ReadItemTemplates(LineReader& lines, Progress& progress, ItemTemplates& into) {
    progress.begin(kItemdescCaption, CountHeaders(lines));
    ConfigLine line;
    std::string itemNumber;  // survives from block to block until a header changes it
    bool inBlock = false;
    ItemTemplateRecord pending;
    std::string_view raw;
    while (lines.next(raw)) {
        line.assign(raw);
        if (!inBlock) {
            // Outside a block, any line that is not a header or a "{" is skipped.
            if (line.startsWith('/')) continue;
            if (IsHeader(line)) {
                // A container's number is not shown.
                itemNumber.assign(line.upperKey() == "CONTAINER" ? std::string_view() : line.value());
            } else if (line.startsWith('{')) {
                // Each block starts from an empty record. It takes the number of the most recent
                // header, which stays in effect for every block that follows until the next
                // header.
                pending = ItemTemplateRecord{};
                pending.ItemNumber = itemNumber;
                inBlock = true;
            }
            continue;
        }
        // The closing brace counts only in the first column, before any blank or tab.
        if (!raw.empty() && raw.front() == '}') {
            // The index is the size before the push, so the tree node names the record that is
            // added next.
            const auto record = static_cast<std::int32_t>(into.records.size());
            into.tree.add(Tree::kRoot, pending.Name, record);
            into.records.push_back(std::move(pending));
            progress.step();
            inBlock = false;
            continue;
        }
        if (line.startsWith('#')) continue;
        // assign overwrites, so when a key appears twice in one block the later value wins.
        if (const ItemTemplateField* field = ItemTemplateFieldOf(line.upperKey()))
            (pending.*field->member).assign(line.value());
        else
            into.unknownLines.emplace_back(line.text());
    }
}

}  // namespace qmk
