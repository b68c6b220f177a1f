#pragma once
// The About tab: who made the tool and that it is not part of the server's distribution.
#include <QPixmap>
#include <QWidget>

namespace qmk {

class AboutTab final : public QWidget {
public:
    explicit AboutTab(QWidget* parent = nullptr);
};

// The tool's emblem, 35 x 38 pixels: a quill over an ink mark.
QPixmap DrawEmblem();

}  // namespace qmk
