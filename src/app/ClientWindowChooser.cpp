/*
 * Keeps a combo box in step with TSendKeys. The list is rebuilt from the windows whose title
 * matches the Setup text, and each item holds a window handle as its data. Activating an item
 * passes that handle to ChooseWindow, and handle 0 in the first item stands for no chosen window.
 */
#include "ClientWindowChooser.h"

#include "Latin1.h"

namespace qmk {

ClientWindowChooser::ClientWindowChooser(TSendKeys& keys, std::function<std::string()> title, QWidget* parent)
    : QComboBox(parent), keys_(keys), title_(std::move(title)) {
    setObjectName(QStringLiteral("ClientWindowChoice"));
    setToolTip(QStringLiteral("The window that receives commands when several windows match the client window title"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    setFocusPolicy(Qt::ClickFocus);
    refresh();
    connect(this, &QComboBox::activated, this, &ClientWindowChooser::choose);
}

void ClientWindowChooser::refresh() {
    // Signals are blocked while the list is rebuilt, so clearing and reselecting emit no change
    // signals.
    const QSignalBlocker quiet(this);
    clear();
    const std::string title = title_();
    addItem(QStringLiteral("First window titled \"%1\"").arg(ToQString(title)), QVariant::fromValue<qulonglong>(0));
    for (const MatchingWindow& window : keys_.MatchingWindows(title)) {
        addItem(ToQString(window.title), QVariant::fromValue<qulonglong>(window.handle));
        setItemData(count() - 1, ToQString(window.title), Qt::ToolTipRole);
    }
    const auto chosenHandle = QVariant::fromValue<qulonglong>(keys_.ChosenWindow());
    if (keys_.ChosenWindow() != 0 && findData(chosenHandle) < 0) {
        // Its title no longer matches, but it is still the window the game master chose.
        addItem(QStringLiteral("The window chosen before"), chosenHandle);
    }
    // findData gives -1 when nothing matches, which max turns into the first entry; with no chosen
    // window, handle 0 finds the first entry by itself.
    setCurrentIndex(std::max(0, findData(chosenHandle)));
}

void ClientWindowChooser::followChoice() {
    if (keys_.ChosenWindow() == 0 && currentIndex() != 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(0);
    }
}

void ClientWindowChooser::showPopup() {
    refresh();
    QComboBox::showPopup();
}

void ClientWindowChooser::choose(int index) {
    keys_.ChooseWindow(static_cast<WindowHandle>(itemData(index).toULongLong()));
}

}  // namespace qmk
