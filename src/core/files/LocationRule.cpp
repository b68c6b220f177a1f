#include "files/LocationRule.h"

#include "settings/Settings.h"

namespace qmk {

namespace {

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    const char last = dir.back();
    if (last == '/' || last == '\\') return dir + name;
    return dir + '/' + name;
}

bool IsAbsolute(const std::string& path, HostPlatform platform) {
    if (path.empty()) return false;
    if (path.front() == '/') return true;
    if (platform == HostPlatform::Windows)
        return path.front() == '\\' || (path.size() >= 3 && path[1] == ':' && (path[2] == '/' || path[2] == '\\'));
    return false;
}

// Where an installed program keeps its settings; empty when the environment names no such place.
std::string InstalledSettingsDir(const LocationFacts& facts) {
    if (facts.platform == HostPlatform::Windows) {
        if (facts.executableDirWritable && !facts.executableDir.empty()) return facts.executableDir;
        if (IsAbsolute(facts.appData, facts.platform)) return Join(facts.appData, "Quillmark");
        return {};
    }
    // By the XDG base directory rules a relative XDG_CONFIG_HOME is invalid and is ignored.
    if (IsAbsolute(facts.xdgConfigHome, facts.platform)) return Join(facts.xdgConfigHome, "quillmark");
    if (IsAbsolute(facts.home, facts.platform)) return Join(Join(facts.home, ".config"), "quillmark");
    return {};
}

}  // namespace

FileLocations ChooseFileLocations(const LocationFacts& facts) {
    const bool installed = !facts.installedDataDir.empty();
    const std::string shipped =
        installed ? Join(facts.installedDataDir, "catalogues") : facts.buildCatalogueDir;

    FileLocations files;
    std::string settingsDir;  // empty: the current directory
    if (installed && !facts.portable) settingsDir = InstalledSettingsDir(facts);
    // An installed program in an environment without a settings place falls back to the current
    // directory rather than to a path it would have to invent.
    files.settingsFile = Join(settingsDir, kSettingsFileName);
    files.catalogueDirs = {settingsDir};
    if (!shipped.empty()) files.catalogueDirs.push_back(shipped);
    return files;
}

}  // namespace qmk
