#pragma once
// The names and captions of the NPC template editor's controls, with the record value each one edits.
#include <array>
#include <string>

#include "templates/NpcTemplateRecord.h"

namespace qmk {

struct NpcFieldControl {
    const char* name;     // the edit box: "NPCNameField"
    const char* caption;  // its label: "Name"
    std::string NpcTemplateRecord::*member;
};
// In the order the editor fills them: Template to dstart.
extern const std::array<NpcFieldControl, kNpcNamedFieldCount> kNpcFieldControls;

struct NpcIndexedControl {
    const char* name;     // "NPCMageryField", "NPCClumsyCheckBox"
    const char* caption;  // "Magery", "Clumsy"
};
// Indexed like the record's Skills and Spells.
extern const std::array<NpcIndexedControl, kNpcSkillCount> kNpcSkillControls;
extern const std::array<NpcIndexedControl, kNpcSpellCount> kNpcSpellControls;

}  // namespace qmk
