// quillmark-cli dump KIND ... and count KIND ...: read a file as the tool does and print the tree as JSON,
// or only how many nodes and records it holds (for timing a reader alone).
#include <iostream>

#include "FileKinds.h"

namespace qmk::cli {

namespace {

void PrintKindUsage(std::string_view command, std::ostream& err) {
    err << "usage:";
    for (const FileKind& kind : FileKinds())
        err << "\n  quillmark-cli " << command << ' ' << kind.name << ' ' << kind.arguments;
    err << '\n';
}

int RunKindCommand(std::string_view command, const Arguments& args, std::ostream& out, std::ostream& err) {
    const FileKind* kind = args.empty() ? nullptr : FindFileKind(args.front());
    if (!kind) {
        if (!args.empty()) err << "quillmark-cli " << command << ": unknown kind \"" << args.front() << "\"\n";
        PrintKindUsage(command, err);
        return kExitUsageShown;
    }
    const Arguments rest(args.begin() + 1, args.end());
    const int code = command == "dump" ? kind->dump(rest, out, err) : kind->count(rest, out, err);
    if (code == kExitUsage) {
        err << "usage: quillmark-cli " << command << ' ' << kind->name << ' ' << kind->arguments << '\n';
        return kExitUsageShown;
    }
    return code;
}

}  // namespace

int RunDumpCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    return RunKindCommand("dump", args, out, err);
}

int RunCountCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    return RunKindCommand("count", args, out, err);
}

}  // namespace qmk::cli
