#pragma once
// The Setup tab: the tool's options live in its controls, and every command reads the control it needs
// when it needs it. Settings move between the controls and the settings file through qmk::Settings.
#include <QWidget>

#include "settings/Settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qmk {

class Dialogs;

class SetupTab final : public QWidget {
public:
    explicit SetupTab(QWidget* parent = nullptr);

    Settings settingsFromControls() const;
    // Changes only the controls whose state differs, so each box's reaction (stay on top, the load
    // coupling) runs exactly as a click would.
    void applyToControls(const Settings& settings);
    // Where "Browse..." asks for a directory.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    QCheckBox* StayOnTop;
    QCheckBox* ShowItems;
    QCheckBox* AutoDisplayMap;
    QCheckBox* SendEnter;
    QCheckBox* DisplayPasswords;
    QCheckBox* Critical;
    QCheckBox* LoadItems;
    QCheckBox* LoadNPCS;
    QCheckBox* LoadLocation;
    QCheckBox* LoadNPCDESCCFG;
    QCheckBox* LoadITEMDESC;
    QCheckBox* LoadACCOUNTSTXT;
    QCheckBox* LoadPCSTXT;
    QCheckBox* LoadPackagesCheckBox;
    QLineEdit* UODirectory;
    QLineEdit* POLServerDirectory;
    QLineEdit* CommandCharacter;
    QSpinBox* KeyDelay;
    QPushButton* SaveConfig;

    // Picking and checking the two directories.
    QPushButton* UODirectoryBrowse;
    QPushButton* POLServerDirectoryBrowse;
    QLabel* UODirectoryCheck;
    QLabel* POLServerDirectoryCheck;

    QLineEdit* ClientWindowTitle;

private:
    void browseInto(QLineEdit* edit, const char* title);

    Dialogs* dialogs_ = nullptr;
};

}  // namespace qmk
