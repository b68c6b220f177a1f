#pragma once
// Reading and writing TheQmk.INI on disk.
#include <string>

#include "settings/Settings.h"

namespace qmk {

struct SettingsFileResult {
    bool ok = true;
    bool createdDefault = false;  // the file was missing and the default file was written
    std::string error;            // why reading or writing failed, for the user (UTF-8)
};

// Reads the file at path into settings and never creates it: a missing file is a failure like any
// other. For tools that only look at a settings file.
SettingsFileResult ReadSettingsFile(const std::string& path, Settings& settings);

// Reads the file at path into settings; writes the default file when it does not exist (the settings
// then stay as they are). An unreadable file leaves the settings as they are.
SettingsFileResult LoadSettingsFile(const std::string& path, Settings& settings);
// Writes the file atomically: a crash never leaves half a settings file.
SettingsFileResult SaveSettingsFile(const std::string& path, const Settings& settings);

}  // namespace qmk
