#pragma once
// An edit with an up-down box beside it. The edit is free text, as the commands type whatever it holds;
// the arrows step the number in it within the range and write it back as plain digits (a thousands
// separator in a typed amount would make the server read another number).
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qmk {

class UpDownEdit final : public QWidget {
public:
    UpDownEdit(const QString& editName, const QString& upDownName, int minimum, int maximum,
               const QString& initialText, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    void stepBy(int steps);

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
};

}  // namespace qmk
