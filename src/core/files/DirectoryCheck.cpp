#include "files/DirectoryCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <optional>

#include "files/PathText.h"

namespace qmk {

namespace {

// Client files copied from Windows keep whatever letter case they had there, so names are compared
// without regard to case.
QSet<QString> LowerCaseEntries(const QDir& dir, QDir::Filters filters) {
    QSet<QString> names;
    for (const QString& name : dir.entryList(filters)) names.insert(name.toLower());
    return names;
}

bool HasAny(const QSet<QString>& names, std::initializer_list<const char*> wanted) {
    for (const char* name : wanted)
        if (names.contains(QString::fromLatin1(name).toLower())) return true;
    return false;
}

bool HasAll(const QSet<QString>& names, std::initializer_list<const char*> wanted) {
    for (const char* name : wanted)
        if (!names.contains(QString::fromLatin1(name).toLower())) return false;
    return true;
}

// Empty: nothing to say; otherwise why the directory cannot be looked into.
std::optional<DirectoryVerdict> Unreadable(std::string_view utf8Path, QDir& dir) {
    if (utf8Path.empty()) return DirectoryVerdict{};
    dir = QDir(PathToQString(utf8Path));
    if (!dir.exists()) return DirectoryVerdict{false, "no such directory"};
    if (!dir.isReadable()) return DirectoryVerdict{false, "this directory cannot be read"};
    return std::nullopt;
}

}  // namespace

DirectoryVerdict CheckClientDirectory(std::string_view utf8Path) {
    QDir dir;
    if (auto verdict = Unreadable(utf8Path, dir)) return *verdict;
    const QSet<QString> files = LowerCaseEntries(dir, QDir::Files);
    const bool art = HasAll(files, {"art.mul", "artidx.mul"}) || HasAny(files, {"artLegacyMUL.uop"});
    const bool map = HasAny(files, {"map0.mul", "map0LegacyMUL.uop"});
    if (!art) return {false, "no art.mul or artLegacyMUL.uop here"};
    if (!map) return {false, "art files found, but no map0.mul or map0LegacyMUL.uop here"};
    return {true, "art and map files found"};
}

DirectoryVerdict CheckServerDirectory(std::string_view utf8Path) {
    QDir dir;
    if (auto verdict = Unreadable(utf8Path, dir)) return *verdict;
    // The server itself opens config/ and data/ by these lower-case names, so they are looked for as such.
    const bool config = QFileInfo(dir.filePath(QStringLiteral("config"))).isDir();
    const bool data = QFileInfo(dir.filePath(QStringLiteral("data"))).isDir();
    if (config && data) return {true, "config/ and data/ found"};
    if (!config && !data) return {false, "no config/ or data/ here"};
    return {false, config ? "config/ found, but no data/ here" : "data/ found, but no config/ here"};
}

}  // namespace qmk
