/*
 * Implements Dialogs with modal Qt message boxes and a directory chooser, each shown over parent_.
 * Titles and text are converted as Latin-1, while paths go through the path conversion helpers.
 */
#include "MessageBoxDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "Latin1.h"
#include "files/PathText.h"

namespace qmk {

void MessageBoxDialogs::information(const std::string& title, const std::string& text) {
    QMessageBox::information(parent_, ToQString(title), ToQString(text));
}

void MessageBoxDialogs::warning(const std::string& title, const std::string& text) {
    QMessageBox::warning(parent_, ToQString(title), ToQString(text));
}

Answer MessageBoxDialogs::question(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, ToQString(title), ToQString(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    // No is both the default and the escape button, so Enter or Escape alone answers No. Any other
    // result of exec maps to Closed.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const int result = box.exec();
    if (result == QMessageBox::Yes) return Answer::Yes;
    if (result == QMessageBox::No) return Answer::No;
    return Answer::Closed;
}

std::optional<std::string> MessageBoxDialogs::chooseDirectory(const std::string& title, const std::string& start) {
    const QString chosen = QFileDialog::getExistingDirectory(parent_, ToQString(title), PathToQString(start));
    // An empty choice means the chooser was cancelled, and it is returned as nullopt.
    if (chosen.isEmpty()) return std::nullopt;
    return PathFromQString(chosen);
}

}  // namespace qmk
