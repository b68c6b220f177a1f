#pragma once
// One NPC template of the server's npcdesc.cfg as the editor keeps it: the name, 15 named properties,
// 49 skills and 64 spell flags, every value the text that stood in the file (at most 80 bytes).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qmk {

inline constexpr std::size_t kNpcSkillCount = 49;
inline constexpr std::size_t kNpcSpellCount = 64;

struct NpcTemplateRecord {
    std::string TemplateName;
    std::string Name;
    std::string Script;
    std::string ObjType;
    std::string Color;
    std::string TrueColor;
    std::string Gender;
    std::string Str;
    std::string Int;
    std::string Dex;
    std::string Hits;
    std::string Mana;
    std::string Stam;
    std::string LootGroup;
    std::string DStart;
    std::string Alignment;
    std::array<std::string, kNpcSkillCount> Skills;
    std::array<std::uint8_t, kNpcSpellCount> Spells{};  // 0 or 1
};

// The named text fields in record order, with the file key that sets each.
struct NpcNamedField {
    const char* name;  // "TemplateName"
    const char* key;   // "NPCTEMPLATE"
    std::string NpcTemplateRecord::*member;
};
inline constexpr std::size_t kNpcNamedFieldCount = 16;
extern const std::array<NpcNamedField, kNpcNamedFieldCount> kNpcNamedFields;

// The key of each skill and spell in record order, in the old spelling the tool has always used.
extern const std::array<const char*, kNpcSkillCount> kNpcSkillKeys;
extern const std::array<const char*, kNpcSpellCount> kNpcSpellKeys;

// What a key of a template line sets. Keys are given upper-cased; today's spellings (STAMINA,
// ResistingSpells, energybolt, ...) lead to the same places as the old ones.
struct NpcKeyTarget {
    enum class Kind { None, Header, Named, Skill } kind = Kind::None;
    std::size_t index = 0;  // into kNpcNamedFields or Skills
};
NpcKeyTarget NpcKeyTargetOf(std::string_view upperKey);
// The spell index of an upper-cased spell name, or -1 when it names none of the 64.
int NpcSpellIndexOf(std::string_view upperName);

}  // namespace qmk
