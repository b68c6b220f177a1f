// The NPC template reader: the grammar's edge cases as a table, the loading bar's count, and the real
// distribution file of the fixtures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "templates/NpcdescReader.h"

namespace qmk {
namespace {

using testing::RecordingProgress;

// Uses the caller's progress or a local one. It also checks that the tree has as many nodes as
// there are records.
NpcTemplates Read(const std::string& text, RecordingProgress* progress = nullptr) {
    NpcTemplates templates;
    LineReader lines(text);
    RecordingProgress own;
    ReadNpcTemplates(lines, progress ? *progress : own, templates);
    EXPECT_EQ(templates.tree.size(), templates.records.size());
    return templates;
}

// A record value by name: a named field ("Str"), "Skill10" or "Spell42" (as "0" or "1").
std::string ValueOf(const NpcTemplateRecord& record, const std::string& field) {
    // rfind at 0 tests for a prefix. The number after it indexes Skills or Spells with at, so an
    // index out of range throws instead of reading past the end.
    if (field.rfind("Skill", 0) == 0) return record.Skills.at(std::stoul(field.substr(5)));
    if (field.rfind("Spell", 0) == 0) return std::to_string(record.Spells.at(std::stoul(field.substr(5))));
    for (const NpcNamedField& named : kNpcNamedFields)
        if (field == named.name) return record.*named.member;
    ADD_FAILURE() << "no field " << field;
    return {};
}

// One value to check in records[templateIndex], named as ValueOf accepts.
struct Expected {
    std::size_t templateIndex;
    std::string field;
    std::string value;
};

// A file's text, the root's node texts in order, and field values to check.
struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> nodes;
    std::vector<Expected> values;
};

// Traces: in the 80-byte case "Name " takes 5 of the 80 bytes, leaving 75 x's. In the brace case
// "} end" completes template a, and the second "}" completes an empty template whose skills read
// "0" and whose spells read 0. Values set before a header carry into the next template, and a
// later header replaces the name.
const Case kCases[] = {
    {"a plain template",
     "NPCTemplate orc\n{\n    Name an orc\n    STR 50\n}\n",
     {"orc"},
     {{0, "TemplateName", "orc"}, {0, "Name", "an orc"}, {0, "Str", "50"}, {0, "Int", ""}, {0, "Alignment", ""}}},
    {"header and keys in any case; values keep theirs",
     "npctemplate Orc\n{\n    nAmE An Orc\n    str 50\n    Alignment Evil\n}\n",
     {"Orc"},
     {{0, "Name", "An Orc"}, {0, "Str", "50"}, {0, "Alignment", "Evil"}}},
    {"keys are whole words",
     "NPCTemplate orc\n{\n  Manaregen 5\n  STR50\n  MANA 20\n  mana_regen_rate 400\n  Color 33784\n"
     "  colors 0x455 0x456\n  Hiding95\n}\n",
     {"orc"},
     {{0, "Mana", "20"}, {0, "Str", ""}, {0, "Color", "33784"}, {0, "Skill35", ""}}},
    {"a key alone on its line empties its field, the later line wins",
     "NPCTemplate orc\n{\n  Name an orc\n  Name\n  Script ai\n  Script  other ai \n}\n",
     {"orc"},
     {{0, "Name", ""}, {0, "Script", "other ai"}}},
    {"tab-indented lines and tabs between key and value",
     "NPCTemplate\torc\n{\n\tName\t\tan orc\n\tSTAMINA\t\t\t1d25+90\n  \t HITS \t 70\n}\n",
     {"orc"},
     {{0, "Name", "an orc"}, {0, "Stam", "1d25+90"}, {0, "Hits", "70"}}},
    {"comment lines are skipped, a comment after a value is part of it",
     "NPCTemplate orc\n{\n// NAME x\n  /NAME y\n  NAME x // word\n}\n",
     {"orc"},
     {{0, "Name", "x // word"}}},
    {"today's spellings fill the old fields",
     "NPCTemplate orc\n{\n  STAMINA 90\n  ResistingSpells 80\n  Swordsmanship 70\n  EvaluatingIntelligence 60\n"
     "  Parry 50\n}\nNPCTemplate old\n{\n  STAM 15\n  MAGICRESISTANCE 8\n  SWORDMANSHIP 7\n  EVALUATEINTELLEGNCE 6\n}\n",
     {"orc", "old"},
     {{0, "Stam", "90"}, {0, "Skill15", "80"}, {0, "Skill26", "70"}, {0, "Skill45", "60"}, {0, "Skill25", "50"},
      {1, "Stam", "15"}, {1, "Skill15", "8"}, {1, "Skill26", "7"}, {1, "Skill45", "6"}}},
    {"spell lines: exact names old and new, never cleared",
     "NPCTemplate mage\n{\n  spell   heal  \n  spell Heal2\n  spells fireball\n  SPELL EXPLPOSION\n"
     "  spell energyBolt\n  spell flamestrike\n  spell chainlightning\n  spell paralyzefield\n"
     "  spell magicreflection\n  spell summon_fire\n  spell dragonbreath\n  spell\n}\n",
     {"mage"},
     {{0, "Spell3", "1"}, {0, "Spell17", "0"}, {0, "Spell42", "1"}, {0, "Spell41", "1"}, {0, "Spell50", "1"},
      {0, "Spell48", "1"}, {0, "Spell46", "1"}, {0, "Spell35", "1"}, {0, "Spell62", "1"}, {0, "Spell0", "0"}}},
    {"skills missing from the first template are empty, from later ones \"0\"",
     "NPCTemplate a\n{\n  Magery 90\n}\nNPCTemplate b\n{\n  Tactics\n  TASTEIDENTIFICATION 30\n}\n",
     {"a", "b"},
     {{0, "Skill10", "90"}, {0, "Skill27", ""}, {1, "Skill10", "0"}, {1, "Skill27", ""}, {1, "Skill48", "30"},
      {1, "Skill0", "0"}}},
    {"a brace with text after it completes, a second brace completes an empty template",
     "NPCTemplate a\n{\n  Name x\n  spell heal\n} end\n}\n",
     {"a", ""},
     {{0, "Name", "x"}, {1, "TemplateName", ""}, {1, "Name", ""}, {1, "Spell3", "0"}, {1, "Skill5", "0"}}},
    {"values set before the header or outside braces belong to the next template; the later header names it",
     "Name early\nNPCTemplate first\nNPCTemplate second\n{\n}\n",
     {"second"},
     {{0, "Name", "early"}}},
    {"the last template without a closing brace is not added",
     "NPCTemplate a\n{\n  Name x\n}\nNPCTemplate b\n{\n  Name y\n",
     {"a"},
     {{0, "Name", "x"}}},
    {"a line is read as its first 80 bytes",
     "NPCTemplate a\n{\nName " + std::string(100, 'x') + "\n}\n",
     {"a"},
     {{0, "Name", std::string(75, 'x')}}},
    {"an empty file", "", {}, {}},
};

// Same checks as the item reader's table: node i must show records[i], and ASSERT_LT guards each
// index.
TEST(NpcdescReader, GrammarEdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const NpcTemplates templates = Read(c.file);
        std::vector<std::string> nodes;
        for (NodeId id : templates.tree.children(Tree::kRoot)) {
            nodes.push_back(templates.tree.text(id));
            EXPECT_EQ(templates.tree.record(id), static_cast<std::int32_t>(nodes.size() - 1));
        }
        EXPECT_EQ(nodes, c.nodes);
        for (const Expected& e : c.values) {
            ASSERT_LT(e.templateIndex, templates.records.size());
            EXPECT_EQ(ValueOf(templates.records[e.templateIndex], e.field), e.value) << e.field;
        }
    }
}

// Headers are counted in any case and after leading blanks, but not inside a comment line, giving
// a maximum of 2. The three closing braces give three steps, the last completing an empty
// template.
TEST(NpcdescReader, BarCountsHeadersAndStepsPerTemplate) {
    RecordingProgress progress;
    Read("NPCTemplate a\n{\n}\n  npctemplate\tb\n{\n}\n}\n// NPCTemplate c\n", &progress);
    ASSERT_FALSE(progress.captions.empty());
    EXPECT_EQ(progress.captions.back(), "Loading NPCDESC.CFG");
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.steps, 3);
}

// The fixture file must yield 177 templates; NoProgress drops the bar's updates.
TEST(NpcdescReader, RealDistributionFile) {
    auto lines = LineReader::open(QMK_FIXTURES_DIR "/pol/config/npcdesc.cfg");
    ASSERT_TRUE(lines);
    NpcTemplates templates;
    NoProgress progress;
    ReadNpcTemplates(*lines, progress, templates);
    ASSERT_EQ(templates.records.size(), 177u);

    // Returns the first record with the given TemplateName, or nullptr.
    auto find = [&](const std::string& name) -> const NpcTemplateRecord* {
        for (const NpcTemplateRecord& record : templates.records)
            if (record.TemplateName == name) return &record;
        return nullptr;
    };
    const NpcTemplateRecord* auctioneer = find("auctioneer");
    ASSERT_NE(auctioneer, nullptr);
    EXPECT_EQ(auctioneer->Name, "<random> the Auctioneer");
    EXPECT_EQ(auctioneer->Mana, "200");  // a tab-indented line
    EXPECT_EQ(auctioneer->Stam, "200");  // from its STAMINA line
    EXPECT_EQ(auctioneer->Skills[10], "90");
    EXPECT_EQ(auctioneer->Alignment, "good");

    // Today's distribution writes STAMINA in most templates, the old ones STAM; no value may carry the
    // rest of a longer key.
    std::size_t withStam = 0;
    // STAMINA must not be read as STAM with a value starting "INA", and a Colors line must not
    // fill Color with "s ...".
    for (const NpcTemplateRecord& record : templates.records) {
        withStam += record.Stam.empty() ? 0 : 1;
        EXPECT_EQ(record.Stam.find("INA"), std::string::npos) << record.TemplateName;
        EXPECT_NE(record.Color.rfind("s ", 0), 0u) << record.TemplateName;
    }
    // All 177 templates carry a stamina value under one spelling or the other.
    EXPECT_EQ(withStam, 177u);
}

}  // namespace
}  // namespace qmk
