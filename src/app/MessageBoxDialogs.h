/*
 * Declares a Dialogs implementation whose boxes appear over a parent widget that can be set after
 * construction.
 */
#pragma once
// Dialogs shown as the platform's modal message boxes.
#include "ui/Dialogs.h"

class QWidget;

namespace qmk {

class MessageBoxDialogs final : public Dialogs {
public:
    explicit MessageBoxDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    // Replaces the widget that later boxes are shown over; boxes that are already open keep their
    // own parent.
    void setParent(QWidget* parent) { parent_ = parent; }

    void information(const std::string& title, const std::string& text) override;
    void warning(const std::string& title, const std::string& text) override;
    Answer question(const std::string& title, const std::string& text) override;
    std::optional<std::string> chooseDirectory(const std::string& title, const std::string& start) override;

private:
    QWidget* parent_;
};

}  // namespace qmk
