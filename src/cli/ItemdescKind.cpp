// quillmark-cli dump|count itemdesc FILE: the item templates of a server's itemdesc.cfg as the viewer
// reads them, with the property lines it does not know.
#include <string>

#include "FileKinds.h"
#include "Json.h"
#include "TemplateKinds.h"
#include "TreeJson.h"
#include "templates/ItemdescReader.h"

namespace qmk::cli {

namespace {

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    ItemTemplates templates;
    if (!ReadTemplatesFile(args, &ReadItemTemplates, templates, err)) return kExitFailure;
    out << "{\"templates\": ";
    WriteTreeJson(
        out, templates.tree,
        [&](std::int32_t index) {
            const ItemTemplateRecord& record = templates.records[static_cast<std::size_t>(index)];
            JsonFields fields;
            for (const ItemTemplateField& field : kItemTemplateFields)
                fields.emplace_back(field.name, JsonStringFromLatin1(record.*field.member));
            return fields;
        },
        2);
    out << ",\n \"unknown\": " << JsonStringList(templates.unknownLines) << "}\n";
    return kExitOk;
}

const FileKindRegistration kItemdesc({"itemdesc", "FILE", &Dump,
                                      &CountTemplates<ItemTemplates, &ReadItemTemplates>});

}  // namespace

}  // namespace qmk::cli
