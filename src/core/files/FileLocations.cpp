#include "files/FileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace qmk {

namespace {

// Paths are UTF-8 text; Qt turns them into what the platform's file functions take.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Join(const std::string& dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    return QDir(FromUtf8(dir)).filePath(FromUtf8(name)).toUtf8().toStdString();
}

}  // namespace

std::string FileLocations::catalogueFile(std::string_view name) const {
    for (const std::string& dir : catalogueDirs) {
        const std::string path = Join(dir, name);
        if (QFileInfo(FromUtf8(path)).isFile()) return path;
    }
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
    const QString dir = QFileInfo(FromUtf8(files.settingsFile)).absolutePath();
    if (QDir().mkpath(dir)) return true;
    if (error) *error = "cannot create the settings directory " + dir.toStdString();
    return false;
}

}  // namespace qmk
