#pragma once
// The Setup tab: the tool's options live in its controls, and every command reads the control it needs
// when it needs it. Settings move between the controls and the settings file through qmk::Settings.
#include <QWidget>

#include "settings/Settings.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qmk {

class SetupTab final : public QWidget {
public:
    explicit SetupTab(QWidget* parent = nullptr);

    Settings settingsFromControls() const;
    // Changes only the controls whose state differs, so each box's reaction (stay on top, the load
    // coupling) runs exactly as a click would.
    void applyToControls(const Settings& settings);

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
};

}  // namespace qmk
