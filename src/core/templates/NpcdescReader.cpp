/*
 * Reads npcdesc.cfg in two passes over one LineReader. The first pass counts the header lines to
 * set the progress maximum and then rewinds. The second pass applies every line that is not blank
 * or a comment to a pending record. Each line starting with "}" appends that record to the tree
 * and to records, then resets it from a template whose skills are preset to "0".
 */
#include "templates/NpcdescReader.h"

#include "templates/ConfigLine.h"

namespace qmk {

namespace {

// Compares each raw line's first word with the header key, in any letter case. The reader is
// rewound at both ends, so reading starts at the top.
int CountHeaders(LineReader& lines) {
    int count = 0;
    std::string_view raw;
    lines.rewind();
    while (lines.next(raw))
        if (ConfigKeyEquals(FirstConfigWord(raw), kNpcNamedFields[0].key)) ++count;
    lines.rewind();
    return count;
}

// Applies one prepared line to the template being read.
void ApplyLine(const ConfigLine& line, NpcTemplateRecord& pending, std::string& spellName) {
    // Spell lines are handled before the key lookup because SPELL is not in the key map. spellName
    // is one reused buffer for the upper-cased copy, so a spell line costs no new string. A name
    // that matches no spell changes nothing.
    if (line.upperKey() == "SPELL") {
        spellName.assign(line.value());
        UpperCaseAscii(spellName);
        const int spell = NpcSpellIndexOf(spellName);
        if (spell >= 0) pending.Spells[static_cast<std::size_t>(spell)] = 1;
        return;
    }
    const NpcKeyTarget target = NpcKeyTargetOf(line.upperKey());
    switch (target.kind) {
        // The Header case falls through to Named: index 0 is TemplateName, so the header line sets
        // the template's name.
        case NpcKeyTarget::Kind::Header:
        case NpcKeyTarget::Kind::Named: (pending.*kNpcNamedFields[target.index].member).assign(line.value()); break;
        case NpcKeyTarget::Kind::Skill: pending.Skills[target.index].assign(line.value()); break;
        case NpcKeyTarget::Kind::None: break;
    }
}

}  // namespace

void ReadNpcTemplates(LineReader& lines, Progress& progress, NpcTemplates& into) {
    progress.begin(kNpcdescCaption, CountHeaders(lines));
    ConfigLine line;
    NpcTemplateRecord pending;  // the first template's missing skills stay empty
    NpcTemplateRecord later;
    later.Skills.fill("0");  // every later template's missing skills read "0"
    std::string spellName;
    std::string_view raw;
    while (lines.next(raw)) {
        line.assign(raw);
        if (line.text().empty() || line.startsWith('/')) continue;
        // This runs on the closing line too. Its key starts with "}" and so matches nothing, which
        // means the line sets nothing before the record is closed.
        ApplyLine(line, pending, spellName);
        // The line is tested after trimming, so an indented "}" closes a template here, unlike in
        // itemdesc.cfg.
        if (line.startsWith('}')) {
            const auto record = static_cast<std::int32_t>(into.records.size());
            into.tree.add(Tree::kRoot, pending.TemplateName, record);
            into.records.push_back(std::move(pending));
            progress.step();
            // Resetting from later clears every named field and every spell flag, while the
            // missing skills stay "0".
            pending = later;
        }
    }
}

}  // namespace qmk
