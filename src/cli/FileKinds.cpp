#include "FileKinds.h"

#include <algorithm>
#include <cstring>

namespace qmk::cli {

namespace {

// A function-local list: registrations run during static initialisation, in no set order.
std::vector<FileKind>& Registry() {
    static std::vector<FileKind> kinds;
    return kinds;
}

}  // namespace

FileKindRegistration::FileKindRegistration(const FileKind& kind) {
    auto& kinds = Registry();
    kinds.push_back(kind);
    std::sort(kinds.begin(), kinds.end(),
              [](const FileKind& a, const FileKind& b) { return std::strcmp(a.name, b.name) < 0; });
}

const std::vector<FileKind>& FileKinds() { return Registry(); }

const FileKind* FindFileKind(std::string_view name) {
    for (const FileKind& kind : Registry())
        if (name == kind.name) return &kind;
    return nullptr;
}

}  // namespace qmk::cli
