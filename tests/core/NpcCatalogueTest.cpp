/*
 * Tests the NPC catalogue parser: lines starting with C make categories, lines starting with N
 * make NPCs under the latest category. ReadNpcs parses from memory and renders each record by its
 * name through CatalogueOutline. The file reader reports a missing file before any progress window
 * is begun.
 */
#include <gtest/gtest.h>

#include "CatalogueTestSupport.h"
#include "catalogues/NpcCatalogue.h"

namespace qmk::testing {
namespace {

struct Read {
    NpcCatalogue catalogue;
    RecordingProgress progress;
    std::string outline;
};

Read ReadNpcs(const std::string& text) {
    Read read;
    ParseText(text, kNpcsCaption, ParseNpcCatalogue, read.progress, read.catalogue);
    read.outline = CatalogueOutline(read.catalogue, [](const NpcNodeData& r) { return r.Name; });
    return read;
}

// Trace of the first case: after C the next character is always part of the prefix, so "Critters"
// loses "Cr". NPC names lose their outer blanks.
TEST(NpcCatalogue, GrammarCases) {
    const struct {
        const char* what;
        std::string text;
        std::string outline;
    } cases[] = {
        {"the letter C alone makes a category: its second character belongs to the prefix",
         "Critters\nC=Critters\nC Critters\n", "itters\nCritters\nCritters\n"},
        {"NPCs go under the last category; the same name twice gives two nodes",
         "C=Monsters\nN=orc\nN  troll  \nN=orc\n", "Monsters\n  orc [orc]\n  troll [troll]\n  orc [orc]\n"},
        {"upper case only; comments and other lines add nothing", "C=A\nn=lower\nc=lower\n/N=comment\nX=x\nN=b\n",
         "A\n  b [b]\n"},
        {"an NPC before any category is added at the root level", "N=stray\nC=A\n", "stray [stray]\nA\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNpcs(c.text).outline, c.outline) << c.what;
}

// The maximum is the text's 7 lines, the steps its 3 NPCs, and each NPC's name becomes the caption
// after the loading caption.
TEST(NpcCatalogue, CaptionShowsEachNpcAsItIsAdded) {
    const Read read = ReadNpcs("// npcs\nC=Monsters\nN=orc\nN=troll\n\nC=Critters\nN=rabbit\n");
    EXPECT_EQ(read.progress.captions, (std::vector<std::string>{"Loading NPCS.TXT", "orc", "troll", "rabbit"}));
    EXPECT_EQ(read.progress.maximum, 7);
    EXPECT_EQ(read.progress.steps, 3);
}

TEST(NpcCatalogue, MissingFileIsReportedWithoutShowingTheWindow) {
    NpcCatalogue catalogue;
    RecordingProgress progress;
    const CatalogueReadResult result =
        ReadNpcCatalogueFile(QMK_TEST_DATA_DIR "/catalogues/no-such-npcs.txt", progress, catalogue);
    EXPECT_EQ(result.status, CatalogueReadResult::Status::CannotOpen);
    EXPECT_FALSE(result.error.empty());
    // begins stays 0 because the read fails before the progress window is started.
    EXPECT_EQ(progress.begins, 0);
}

}  // namespace
}  // namespace qmk::testing
