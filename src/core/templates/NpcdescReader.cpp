#include "templates/NpcdescReader.h"

#include "templates/ConfigLine.h"
#include "text/TextHelpers.h"

namespace qmk {

namespace {

int CountHeaders(LineReader& lines) {
    int count = 0;
    std::string_view raw;
    lines.rewind();
    while (lines.next(raw))
        if (NpcKeyTargetOf(SplitConfigLine(NormaliseConfigLine(raw)).upperKey).kind == NpcKeyTarget::Kind::Header)
            ++count;
    lines.rewind();
    return count;
}

// Applies one normalised line to the template being read.
void ApplyLine(std::string_view line, NpcTemplateRecord& pending) {
    const ConfigKeyValue kv = SplitConfigLine(line);
    if (kv.upperKey == "SPELL") {
        const int spell = NpcSpellIndexOf(ToUpperAscii(kv.value));
        if (spell >= 0) pending.Spells[static_cast<std::size_t>(spell)] = 1;
        return;
    }
    const NpcKeyTarget target = NpcKeyTargetOf(kv.upperKey);
    switch (target.kind) {
        case NpcKeyTarget::Kind::Header:
        case NpcKeyTarget::Kind::Named: pending.*kNpcNamedFields[target.index].member = kv.value; break;
        case NpcKeyTarget::Kind::Skill: pending.Skills[target.index] = kv.value; break;
        case NpcKeyTarget::Kind::None: break;
    }
}

}  // namespace

void ReadNpcTemplates(LineReader& lines, Progress& progress, NpcTemplates& into) {
    progress.begin(kNpcdescCaption, CountHeaders(lines));
    NpcTemplateRecord pending;  // the first template's missing skills stay empty
    NpcTemplateRecord later;
    later.Skills.fill("0");  // every later template's missing skills read "0"
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string line = NormaliseConfigLine(raw);
        if (line.empty() || line.front() == '/') continue;
        ApplyLine(line, pending);
        if (line.front() == '}') {
            const auto record = static_cast<std::int32_t>(into.records.size());
            into.tree.add(Tree::kRoot, pending.TemplateName, record);
            into.records.push_back(std::move(pending));
            progress.step();
            pending = later;
        }
    }
}

}  // namespace qmk
