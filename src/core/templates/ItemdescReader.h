#pragma once
// Reads the server's item templates (config/itemdesc.cfg) into a tree with one top-level node per
// template, in file order, named by its Name property, and collects the property lines it does not know.
//
// Between blocks a header line (Item, Container, Door, Weapon, Armor, House, Boat, Map, Spellbook or
// SpellScroll, in any case) gives the number the following templates show; a Container header gives a
// blank one. A block opens at a line that begins with "{" and closes only at a "}" in the first column.
// Inside a block a line's first word is its key in any letter case, tabs count as blanks and "#" starts a
// comment; any other line is kept, trimmed, as an unknown line. A block the file ends inside is not added.
#include <string>
#include <vector>

#include "templates/ItemTemplateRecord.h"
#include "text/LineReader.h"
#include "tree/Tree.h"
#include "ui/Progress.h"

namespace qmk {

struct ItemTemplates {
    Tree tree;
    std::vector<ItemTemplateRecord> records;
    std::vector<std::string> unknownLines;  // of every template, in file order
};

inline constexpr const char* kItemdescCaption = "Loading ITEMDESC.CFG";

// Counts the header lines, begins `progress` with that maximum and steps it once per template added.
// Templates and unknown lines are appended to `into`.
void ReadItemTemplates(LineReader& lines, Progress& progress, ItemTemplates& into);

}  // namespace qmk
