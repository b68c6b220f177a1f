/*
 * Resolves catalogue paths against the directories FileLocations lists, and creates the settings
 * file's directory.
 */
#include "files/FileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "files/PathText.h"

namespace qmk {

namespace {

std::string Join(const std::string& dir, std::string_view name) {
    // An empty directory leaves the name relative, so it is found in the current directory.
    if (dir.empty()) return std::string(name);
    return PathFromQString(QDir(PathToQString(dir)).filePath(PathToQString(name)));
}

}  // namespace

std::string FileLocations::catalogueFile(std::string_view name) const {
    for (const std::string& dir : catalogueDirs) {
        const std::string path = Join(dir, name);
        if (QFileInfo(PathToQString(path)).isFile()) return path;
    }
    // With no directories listed, the bare name is returned.
    return Join(catalogueDirs.empty() ? std::string() : catalogueDirs.front(), name);
}

std::string ShippedCatalogueDir() {
#ifdef QUILLMARK_SHIPPED_CATALOGUE_DIR
    return QUILLMARK_SHIPPED_CATALOGUE_DIR;
#else
    return {};
#endif
}

bool MakeSettingsDirectory(const FileLocations& files, std::string* error) {
    const QString dir = QFileInfo(PathToQString(files.settingsFile)).absolutePath();
    // mkpath also succeeds when the directory is already there, so this returns true on every
    // start after the first.
    if (QDir().mkpath(dir)) return true;
    if (error) *error = "cannot create the settings directory " + dir.toStdString();
    return false;
}

}  // namespace qmk
