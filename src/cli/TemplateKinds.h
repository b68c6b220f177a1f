#pragma once
// What the npcdesc and itemdesc kinds share: reading the one FILE argument with a template reader, and
// `count`, which needs nothing but the tree.
#include <ostream>
#include <string>

#include "Subcommands.h"
#include "TreeJson.h"
#include "text/LineReader.h"
#include "ui/Progress.h"

namespace qmk::cli {

template <typename Templates>
using TemplateReader = void (*)(LineReader&, Progress&, Templates&);

// Unlike the tool, which shows an empty editor or a bare "File access error." for a missing file, says
// why nothing was read.
template <typename Templates>
bool ReadTemplatesFile(const Arguments& args, TemplateReader<Templates> read, Templates& into,
                       std::ostream& err) {
    std::string error;
    auto lines = LineReader::open(args.front(), &error);
    if (!lines) {
        err << "quillmark-cli: cannot read " << args.front() << ": " << error << '\n';
        return false;
    }
    NoProgress progress;
    read(*lines, progress, into);
    return true;
}

template <typename Templates, TemplateReader<Templates> Read>
int CountTemplates(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) return kExitUsage;
    Templates templates;
    if (!ReadTemplatesFile(args, Read, templates, err)) return kExitFailure;
    WriteCountJson(out, templates.tree);
    return kExitOk;
}

}  // namespace qmk::cli
