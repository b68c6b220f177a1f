// quillmark-cli dump|count npcdesc FILE: the NPC templates of a server's npcdesc.cfg as the editor reads
// them, each record with its named fields, its 49 skills and its 64 spell flags.
#include <string>
#include <vector>

#include "FileKinds.h"
#include "Json.h"
#include "TemplateKinds.h"
#include "TreeJson.h"
#include "templates/NpcdescReader.h"

namespace qmk::cli {

namespace {

JsonFields RecordFields(const NpcTemplateRecord& record) {
    JsonFields fields;
    for (const NpcNamedField& field : kNpcNamedFields)
        fields.emplace_back(field.name, JsonStringFromLatin1(record.*field.member));
    fields.emplace_back("Skills", JsonStringList({record.Skills.begin(), record.Skills.end()}));
    std::string spells = "[";
    for (std::size_t i = 0; i < record.Spells.size(); ++i)
        spells += (i ? ", " : "") + std::to_string(record.Spells[i]);
    fields.emplace_back("Spells", spells + "]");
    return fields;
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    NpcTemplates templates;
    if (!ReadTemplatesFile(args, &ReadNpcTemplates, templates, err)) return kExitFailure;
    WriteTreeJson(out, templates.tree, [&](std::int32_t record) {
        return RecordFields(templates.records[static_cast<std::size_t>(record)]);
    });
    out << '\n';
    return kExitOk;
}

const FileKindRegistration kNpcdesc({"npcdesc", "FILE", &Dump,
                                     &CountTemplates<NpcTemplates, &ReadNpcTemplates>});

}  // namespace

}  // namespace qmk::cli
