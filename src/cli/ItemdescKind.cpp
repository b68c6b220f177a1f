// quillmark-cli dump|count itemdesc FILE: the item templates of a server's itemdesc.cfg as the viewer
// reads them, with the property lines it does not know.
#include <string>

#include "FileKinds.h"
#include "Json.h"
#include "TreeJson.h"
#include "templates/ItemdescReader.h"

namespace qmk::cli {

namespace {

bool ReadFile(const Arguments& args, ItemTemplates& templates, std::ostream& err) {
    std::string error;
    auto lines = LineReader::open(args.front(), &error);
    if (!lines) {
        err << "quillmark-cli: cannot read " << args.front() << ": " << error << '\n';
        return false;
    }
    NoProgress progress;
    ReadItemTemplates(*lines, progress, templates);
    return true;
}

int Dump(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    ItemTemplates templates;
    if (!ReadFile(args, templates, err)) return kExitFailure;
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

int Count(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    ItemTemplates templates;
    if (!ReadFile(args, templates, err)) return kExitFailure;
    WriteCountJson(out, templates.tree);
    return kExitOk;
}

const FileKindRegistration kItemdesc({"itemdesc", "FILE", &Dump, &Count});

}  // namespace

}  // namespace qmk::cli
