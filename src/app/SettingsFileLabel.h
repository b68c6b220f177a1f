#pragma once
// The Setup tab's line that says which settings file the options are read from and saved to: installed,
// it is not in the current directory, and the user has to be able to find it.
#include <string>

class QWidget;

namespace qmk {

// Appends the label (object name "SettingsFilePath") to the page's layout.
void AddSettingsFileLabel(QWidget* setupPage, const std::string& settingsFile);

}  // namespace qmk
