/*
 * Builds a line edit with two small stacked arrow buttons. The edit stays free text, and only the
 * arrows turn its content into a number. stepBy parses the edit, clamps to [minimum, maximum],
 * adds the step and writes plain digits back. position_ keeps the last value for when the edit
 * holds no number.
 */
#include "UpDownEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Latin1.h"
#include "text/TextHelpers.h"

namespace qmk {

UpDownEdit::UpDownEdit(const QString& editName, const QString& upDownName, int minimum, int maximum,
                       const QString& initialText, QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(initialText, this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      minimum_(minimum),
      maximum_(maximum),
      position_(std::clamp(StrToIntOrZero(ToBytes(initialText)), minimum, maximum)) {
    setObjectName(upDownName);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    edit_->setObjectName(editName);
    edit_->setMaximumWidth(64);
    up_->setObjectName(upDownName + QStringLiteral("Up"));
    down_->setObjectName(upDownName + QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // Auto-repeat keeps stepping while an arrow is held down. NoFocus keeps the keyboard focus in
    // the edit when an arrow is clicked.
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        button->setFocusPolicy(Qt::NoFocus);
    }
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit_);
    row->addLayout(arrows);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDownEdit::stepBy(int steps) {
    // Start from the number in the edit when it holds one, so a typed value is stepped from; otherwise
    // from where the arrows left it.
    const std::string text = DeleteThousandSeparators(ToBytes(edit_->text()));
    // A parsable typed value replaces position_ before stepping. For example, with a maximum of
    // 1000, "1,500" parses as 1500, clamps to 1000, and stepping up stays at 1000. Unparsable text
    // leaves position_ as the arrows last left it.
    if (auto typed = ParseInt32(text)) position_ = std::clamp(*typed, minimum_, maximum_);
    position_ = std::clamp(position_ + steps, minimum_, maximum_);
    edit_->setText(QString::number(position_));
}

}  // namespace qmk
