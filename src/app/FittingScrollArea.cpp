/*
 * A frameless scroll area that resizes its content to fit and asks for the room the content wants.
 */
#include "FittingScrollArea.h"

namespace qmk {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize FittingScrollArea::sizeHint() const {
    const QMargins frame = contentsMargins();
    // The larger of the content's hint and minimum hint, plus the area's own margins, so it never
    // asks for less than the content needs.
    QSize content = widget() ? widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) : QSize();
    return content + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

}  // namespace qmk
