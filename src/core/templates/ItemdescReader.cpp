#include "templates/ItemdescReader.h"

#include <algorithm>
#include <optional>

#include "templates/ConfigLine.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

namespace {

constexpr std::string_view kHeaderKinds[] = {"ITEM",  "CONTAINER", "DOOR", "WEAPON",    "ARMOR",
                                             "HOUSE", "BOAT",      "MAP",  "SPELLBOOK", "SPELLSCROLL"};

// The item number a header line gives, or nothing when the line is no header. A container's number is
// not shown.
std::optional<std::string> HeaderNumber(std::string_view normalised) {
    ConfigKeyValue kv = SplitConfigLine(normalised);
    if (std::find(std::begin(kHeaderKinds), std::end(kHeaderKinds), kv.upperKey) == std::end(kHeaderKinds))
        return std::nullopt;
    if (kv.upperKey == "CONTAINER") return std::string();
    return std::move(kv.value);
}

int CountHeaders(LineReader& lines) {
    int count = 0;
    std::string_view raw;
    lines.rewind();
    while (lines.next(raw)) {
        const std::string line = NormaliseConfigLine(raw);
        if (!line.empty() && line.front() != '/' && HeaderNumber(line)) ++count;
    }
    lines.rewind();
    return count;
}

}  // namespace

void ReadItemTemplates(LineReader& lines, Progress& progress, ItemTemplates& into) {
    progress.begin(kItemdescCaption, CountHeaders(lines));
    std::string itemNumber;  // survives from block to block until a header changes it
    bool inBlock = false;
    ItemTemplateRecord pending;
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string line = NormaliseConfigLine(raw);
        if (!inBlock) {
            if (line.empty() || line.front() == '/') continue;
            if (auto number = HeaderNumber(line)) {
                itemNumber = std::move(*number);
            } else if (line.front() == '{') {
                pending = ItemTemplateRecord{};
                pending.ItemNumber = itemNumber;
                inBlock = true;
            }
            continue;
        }
        // The closing brace counts only in the first column, before any blank or tab.
        if (!raw.empty() && raw.front() == '}') {
            const auto record = static_cast<std::int32_t>(into.records.size());
            into.tree.add(Tree::kRoot, pending.Name, record);
            into.records.push_back(std::move(pending));
            progress.step();
            inBlock = false;
            continue;
        }
        if (!line.empty() && line.front() == '#') continue;
        ConfigKeyValue kv = SplitConfigLine(line);
        if (const ItemTemplateField* field = ItemTemplateFieldOf(kv.upperKey))
            pending.*field->member = std::move(kv.value);
        else
            into.unknownLines.push_back(line);
    }
}

}  // namespace qmk
