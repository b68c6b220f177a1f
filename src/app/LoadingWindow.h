#pragma once
// The small window with one progress bar that every file reader shows while it works. Loads run on the
// user-interface thread, so the bar is repainted directly whenever its drawn length would change.
#include <QDialog>

#include "ui/Progress.h"

class QProgressBar;

namespace qmk {

class LoadingWindow final : public QDialog, public Progress {
public:
    explicit LoadingWindow(QWidget* owner);

    void begin(const std::string& caption, int maximum) override;
    void step() override;
    void setCaption(const std::string& caption) override;

    // Closes the window; it is destroyed once control returns to the event loop.
    void release();

    QProgressBar* bar() const { return bar_; }

private:
    void repaintNow();

    QProgressBar* bar_;
    int lastDrawnPermille_ = -1;
};

}  // namespace qmk
