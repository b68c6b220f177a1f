#pragma once
// Reads the server's NPC templates (config/npcdesc.cfg) into a tree with one top-level node per template,
// in file order, each node holding the index of its record.
//
// The grammar is the one the tool has always read, with the key rules the server uses: a line's first
// word is its key in any letter case, tabs count as blanks, "/" starts a comment line, each line that
// begins with "}" completes a template from the values set since the previous one. A key line sets its
// value wherever it stands (the later of two wins); skills a template does not give are empty in the first
// template of the file and "0" in every later one; a spell line only ever sets its flag.
#include <vector>

#include "templates/NpcTemplateRecord.h"
#include "text/LineReader.h"
#include "tree/Tree.h"
#include "ui/Progress.h"

namespace qmk {

struct NpcTemplates {
    Tree tree;
    std::vector<NpcTemplateRecord> records;
};

inline constexpr const char* kNpcdescCaption = "Loading NPCDESC.CFG";

// Counts the header lines, begins `progress` with that maximum and steps it once per template added.
// Templates are appended to `into`.
void ReadNpcTemplates(LineReader& lines, Progress& progress, NpcTemplates& into);

}  // namespace qmk
