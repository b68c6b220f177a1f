#pragma once
// A tab page that scrolls only when the window is smaller than its content. Its size hint is the whole
// content's (a plain QScrollArea caps it), so the window's first size can be taken from the tabs' own
// hints and no tab scrolls at that size.
#include <QScrollArea>

namespace qmk {

class FittingScrollArea final : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* content, QWidget* parent = nullptr);
    QSize sizeHint() const override;
};

}  // namespace qmk
