/*
 * Collects the facts the location rule needs from the running process: the executable's directory,
 * whether an installed data directory sits beside it, and the platform's settings places from the
 * environment. LocateFiles feeds these straight into ChooseFileLocations.
 */
#include "files/LocationFacts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtGlobal>
#include <filesystem>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "files/PathText.h"

namespace qmk {

namespace {

std::string Environment(const char* name) { return PathFromQString(qEnvironmentVariable(name)); }

// Not QCoreApplication::applicationDirPath: the command-line program has no application object.
QString ExecutableDir() {
#ifdef _WIN32
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    // A length equal to the buffer size means the path was cut off, so an empty directory is
    // returned rather than a wrong one.
    if (length == 0 || length >= std::size(buffer)) return {};
    return QFileInfo(QString::fromWCharArray(buffer, static_cast<qsizetype>(length))).absolutePath();
#else
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the directory is empty, and so no installed data directory is found.
    if (error) return {};
    return QFileInfo(QString::fromStdString(exe.string())).absolutePath();
#endif
}

// Asking for permissions is unreliable on Windows (ACLs, virtualised Program Files): try to create a file.
bool CanCreateFileIn(const QString& dir) {
    if (dir.isEmpty()) return false;
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("quillmark-write-probe-XXXXXX")));
    // The XXXXXX becomes a unique suffix, and the probe file is removed again when it goes out of
    // scope.
    return probe.open();
}

}  // namespace

LocationFacts GatherLocationFacts(bool portable) {
    LocationFacts facts;
#ifdef _WIN32
    facts.platform = HostPlatform::Windows;
#endif
    facts.portable = portable;
    facts.buildCatalogueDir = ShippedCatalogueDir();

    const QString exeDir = ExecutableDir();
#ifdef QUILLMARK_BIN_TO_DATA
    if (!exeDir.isEmpty()) {
        const QString dataDir = QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(QUILLMARK_BIN_TO_DATA)));
        if (QFileInfo(dataDir).isDir()) facts.installedDataDir = PathFromQString(dataDir);
    }
#endif
    if (facts.platform == HostPlatform::Windows) {
        facts.executableDir = PathFromQString(exeDir);
        // Only an installed, non-portable start probes the directory; otherwise the flag stays
        // false, and the rule does not look at it then.
        facts.executableDirWritable = !facts.installedDataDir.empty() && !portable && CanCreateFileIn(exeDir);
        facts.appData = Environment("APPDATA");
    } else {
        facts.xdgConfigHome = Environment("XDG_CONFIG_HOME");
        facts.home = Environment("HOME");
    }
    return facts;
}

FileLocations LocateFiles(bool portable) { return ChooseFileLocations(GatherLocationFacts(portable)); }

}  // namespace qmk
