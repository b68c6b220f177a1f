/*
 * Tells which part of an NpcTemplateRecord each npcdesc.cfg key sets. The tables list the named
 * fields with member pointers, the skill keys and the spell keys, each in record order. The alias
 * lists map newer spellings onto those exact keys. Two maps are built once, on first use:
 * NpcKeyTargetOf answers for property and skill keys, and NpcSpellIndexOf answers for the names on
 * spell lines.
 */
#include <unordered_map>

#include "templates/NpcTemplateRecord.h"

namespace qmk {

// Entry 0 must stay the template header: BuildKeyMap marks index 0 as Kind::Header and every later
// index as Kind::Named. The position of an entry is the index that ApplyLine uses.
const std::array<NpcNamedField, kNpcNamedFieldCount> kNpcNamedFields{{
    {"TemplateName", "NPCTEMPLATE", &NpcTemplateRecord::TemplateName},
    {"Name", "NAME", &NpcTemplateRecord::Name},
    {"Script", "SCRIPT", &NpcTemplateRecord::Script},
    {"ObjType", "OBJTYPE", &NpcTemplateRecord::ObjType},
    {"Color", "COLOR", &NpcTemplateRecord::Color},
    {"TrueColor", "TRUECOLOR", &NpcTemplateRecord::TrueColor},
    {"Gender", "GENDER", &NpcTemplateRecord::Gender},
    {"Str", "STR", &NpcTemplateRecord::Str},
    {"Int", "INT", &NpcTemplateRecord::Int},
    {"Dex", "DEX", &NpcTemplateRecord::Dex},
    {"Hits", "HITS", &NpcTemplateRecord::Hits},
    {"Mana", "MANA", &NpcTemplateRecord::Mana},
    {"Stam", "STAM", &NpcTemplateRecord::Stam},
    {"LootGroup", "LOOTGROUP", &NpcTemplateRecord::LootGroup},
    {"DStart", "DSTART", &NpcTemplateRecord::DStart},
    {"Alignment", "ALIGNMENT", &NpcTemplateRecord::Alignment},
}};

// Key i sets Skills[i]. These spellings are the keys that are matched, and the aliases refer to
// them by exact text, so renaming one breaks any alias that points at it.
const std::array<const char*, kNpcSkillCount> kNpcSkillKeys{
    "ALCHEMY",      "BLACKSMITHY",    "BOWCRAFT",           "CARPENTRY",          "COOKING",
    "FISHING",      "HEALING",        "HERDING",            "LOCKPICKING",        "LUMBERJACKING",
    "MAGERY",       "MEDITATION",     "MINING",             "MUSICIANSHIP",       "REMOVETRAP",
    "MAGICRESISTANCE", "SNOOPING",    "STEALING",           "STEALTH",            "TAILORING",
    "TINKERING",    "VETERINARY",     "ARCHERY",            "FENCING",            "MACEFIGHTING",
    "PARRYING",     "SWORDMANSHIP",   "TACTICS",            "WRESTLING",          "ANIMALTAMING",
    "BEGGING",      "CAMPING",        "CARTOGRAPHY",        "DETECTHIDDEN",       "ENTICEMENT",
    "HIDING",       "INSCRIPTION",    "PEACEMAKING",        "POISONING",          "PROVOCATION",
    "SPIRITSPEAK",  "TRACKING",       "ANATOMY",            "ANIMALLORE",         "ARMSLORE",
    "EVALUATEINTELLEGNCE", "FORENSICEVALUATION", "ITEMIDENTIFICATION", "TASTEIDENTIFICATION",
};

// Key i sets Spells[i]. Every sameAs in kSpellAliases must match one of these strings exactly.
const std::array<const char*, kNpcSpellCount> kNpcSpellKeys{
    "CLUMSY",        "CREATE_FOOD",  "FEEBLEMIND",   "HEAL",          "MAGICARROW",      "NIGHTSIGHT",
    "REACTIVEARMOR", "WEAKEN",       "AGILITY",      "CUNNING",       "CURE",            "HARM",
    "MAGICTRAP",     "MAGICUNTRAP",  "PROTECTION",   "STRENGTH",      "BLESS",           "FIREBALL",
    "MAGICLOCK",     "POISON",       "TELEKINESIS",  "TELEPORT",      "UNLOCK",          "WALLOFSTONE",
    "ARCHCURE",      "ARCHPROT",     "CURSE",        "FIREFIELD",     "GHEAL",           "LIGHTNING",
    "MANADRAIN",     "RECALL",       "BLADES_SPIRIT", "DISPEL_FIELD", "INCOGNITO",       "REFLECT",
    "MINDBLAST",     "PARALYZE",     "POISONFIELD",  "SUMMON_CREATURE", "DISPEL",        "EBOLT",
    "EXPLPOSION",    "INVISIBILTY",  "MARK",         "MASSCURSE",     "PARFIELD",        "REVEAL",
    "CHAIN_LIGHTNING", "ENERGY_FIELD", "FSTRIKE",    "GATE",          "MANAVAMP",        "MASSDISPEL",
    "METEORSWARM",   "POLYMORPH",    "EARTHQUAKE",   "VORTEX",        "RESURRECTION",    "SUMMON_AIR",
    "SUMMON_DEAMON", "SUMMON_EARTH", "SUMMON_FIRE",  "SUMMON_WATER",
};

namespace {

// Today's distributions name these skills and properties differently from the old files.
struct Alias {
    // The newer upper-case spelling as it appears in files.
    const char* key;
    // A key that is already in the map and whose target this alias copies.
    const char* sameAs;
};
// Each sameAs must already be in the map when its alias is added, because map.at throws
// std::out_of_range. Such a throw would happen while the static map is built, at the first lookup.
constexpr Alias kKeyAliases[] = {
    {"STAMINA", "STAM"},
    {"RESISTINGSPELLS", "MAGICRESISTANCE"},
    {"SWORDSMANSHIP", "SWORDMANSHIP"},
    {"EVALUATINGINTELLIGENCE", "EVALUATEINTELLEGNCE"},
    {"PARRY", "PARRYING"},
    {"DETECTINGHIDDEN", "DETECTHIDDEN"},
    {"BOWCRAFTFLETCHING", "BOWCRAFT"},
    {"DISCORDANCE", "ENTICEMENT"},
};

// Today's spell names (the spell lines of current distributions), and a few spelled-out forms of the
// old abbreviations.
constexpr Alias kSpellAliases[] = {
    {"CREATEFOOD", "CREATE_FOOD"},         {"ARCHPROTECTION", "ARCHPROT"},
    {"GREATERHEAL", "GHEAL"},              {"BLADESPIRITS", "BLADES_SPIRIT"},
    {"BLADE_SPIRITS", "BLADES_SPIRIT"},    {"DISPELFIELD", "DISPEL_FIELD"},
    {"MAGICREFLECTION", "REFLECT"},        {"MAGICREFLECT", "REFLECT"},
    {"SUMMONCREATURE", "SUMMON_CREATURE"}, {"ENERGYBOLT", "EBOLT"},
    {"EXPLOSION", "EXPLPOSION"},           {"INVISIBILITY", "INVISIBILTY"},
    {"PARALYZEFIELD", "PARFIELD"},         {"CHAINLIGHTNING", "CHAIN_LIGHTNING"},
    {"ENERGYFIELD", "ENERGY_FIELD"},       {"FLAMESTRIKE", "FSTRIKE"},
    {"GATETRAVEL", "GATE"},                {"MANAVAMPIRE", "MANAVAMP"},
    {"ENERGYVORTEX", "VORTEX"},            {"SUMMONVORTEX", "VORTEX"},
    {"SUMMONAIR", "SUMMON_AIR"},           {"AIRELEMENTAL", "SUMMON_AIR"},
    {"SUMMONDAEMON", "SUMMON_DEAMON"},     {"SUMMON_DAEMON", "SUMMON_DEAMON"},
    {"SUMMONEARTH", "SUMMON_EARTH"},       {"EARTHELEMENTAL", "SUMMON_EARTH"},
    {"SUMMONFIRE", "SUMMON_FIRE"},         {"FIREELEMENTAL", "SUMMON_FIRE"},
    {"SUMMONWATER", "SUMMON_WATER"},       {"WATERELEMENTAL", "SUMMON_WATER"},
};

using KeyMap = std::unordered_map<std::string_view, NpcKeyTarget>;

// Maps the header key to Header 0, the other named keys to Named with their table index, and the
// skill keys to Skill with their Skills index. The aliases are added last, because they copy
// targets that must already be there.
KeyMap BuildKeyMap() {
    KeyMap map;
    map[kNpcNamedFields[0].key] = {NpcKeyTarget::Kind::Header, 0};
    for (std::size_t i = 1; i < kNpcNamedFields.size(); ++i)
        map[kNpcNamedFields[i].key] = {NpcKeyTarget::Kind::Named, i};
    for (std::size_t i = 0; i < kNpcSkillKeys.size(); ++i) map[kNpcSkillKeys[i]] = {NpcKeyTarget::Kind::Skill, i};
    // Example: STAMINA copies STAM's target. STAM is entry 12 of kNpcNamedFields, so the alias
    // maps to {Named, 12}. RESISTINGSPELLS maps to MAGICRESISTANCE, which is {Skill, 15}.
    for (const Alias& alias : kKeyAliases) map[alias.key] = map.at(alias.sameAs);
    return map;
}

// Maps each spell key to its position, then copies targets for the aliases. Example: ENERGYBOLT
// takes EBOLT's index, 41.
std::unordered_map<std::string_view, int> BuildSpellMap() {
    std::unordered_map<std::string_view, int> map;
    for (std::size_t i = 0; i < kNpcSpellKeys.size(); ++i) map[kNpcSpellKeys[i]] = static_cast<int>(i);
    for (const Alias& alias : kSpellAliases) map[alias.key] = map.at(alias.sameAs);
    return map;
}

}  // namespace

NpcKeyTarget NpcKeyTargetOf(std::string_view upperKey) {
    // The match is exact, so callers must pass keys that are already upper-cased. An unknown key
    // gives the default target, Kind::None.
    static const KeyMap map = BuildKeyMap();
    const auto found = map.find(upperKey);
    return found == map.end() ? NpcKeyTarget{} : found->second;
}

int NpcSpellIndexOf(std::string_view upperName) {
    static const auto map = BuildSpellMap();
    const auto found = map.find(upperName);
    // Names that are neither a spell key nor an alias give -1.
    return found == map.end() ? -1 : found->second;
}

}  // namespace qmk
