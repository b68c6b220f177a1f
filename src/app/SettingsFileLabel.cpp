#include "SettingsFileLabel.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>

#include "files/PathText.h"

namespace qmk {

void AddSettingsFileLabel(QWidget* setupPage, const std::string& settingsFile) {
    // Paths are UTF-8; a relative one (the current directory's file) is shown in full.
    const QString path = QFileInfo(PathToQString(settingsFile)).absoluteFilePath();
    auto* label = new QLabel(QStringLiteral("Settings file: ") + QDir::toNativeSeparators(path), setupPage);
    label->setObjectName(QStringLiteral("SettingsFilePath"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (QLayout* layout = setupPage->layout()) layout->addWidget(label);
}

}  // namespace qmk
