#pragma once
// What the three catalogue tabs share around a read: the loading window, the messages, showing the new
// tree, and the Load button that is disabled once the file has been read.
#include <functional>
#include <string>

#include "catalogues/CatalogueRead.h"
#include "ui/Dialogs.h"

class QPushButton;
class QWidget;

namespace qmk {

class TreeModel;

// The title of the tool's own message boxes.
inline constexpr const char* kMessageTitle = "Quillmark";

// Runs `read` with a loading window owned by `owner`. A file that cannot be opened gives one warning
// "File access error." and no window is shown; a bad line shows its error. The window is released and
// the file closed on every path. The button is disabled unless a bad line ended the read, so a
// corrected file can be read again. Returns false when a bad line ended the read.
bool RunCatalogueLoad(QWidget* owner, Dialogs& dialogs, TreeModel& model, QPushButton* loadButton,
                      const std::function<CatalogueReadResult(Progress&)>& read);

// A command button of a catalogue tab: Enter on another control never clicks it.
QPushButton* MakeCatalogueButton(const char* name, const char* caption, QWidget* parent);

}  // namespace qmk
