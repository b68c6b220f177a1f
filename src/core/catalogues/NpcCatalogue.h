#pragma once
// The NPC catalogue (npcs.txt): categories and NPC names in a two-level tree.
//
//   /  comment     C? category (the letter C alone decides; root, no record)     N? NPC
//
// While it reads, the loading window's caption shows the NPC added last.
#include <string>
#include <vector>

#include "catalogues/CatalogueRead.h"
#include "catalogues/CatalogueTree.h"

namespace qmk {

struct NpcNodeData {
    std::string Name;  // typed after the command word
};

// A category node has no record.
struct NpcCatalogue : CatalogueTree<NpcNodeData> {};

inline constexpr const char* kNpcsCaption = "Loading NPCS.TXT";

void ParseNpcCatalogue(LineReader& reader, Progress& progress, NpcCatalogue& into);
CatalogueReadResult ReadNpcCatalogueFile(const std::string& path, Progress& progress, NpcCatalogue& into);

}  // namespace qmk
