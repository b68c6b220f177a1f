#include "LoadingWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

#include "Latin1.h"

namespace qmk {

LoadingWindow::LoadingWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("LoadingWindow"));
    setFixedSize(350, 60);
    bar_->setObjectName(QStringLiteral("LoadingBar"));
    bar_->setGeometry(50, 10, 250, bar_->sizeHint().height());
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LoadingWindow::begin(const std::string& caption, int maximum) {
    bar_->setRange(0, maximum);
    bar_->setValue(0);
    lastDrawnPermille_ = -1;
    setWindowTitle(ToQString(caption));
    show();
    // Let the window system map the window before the load starts, or nothing of it would show until
    // the load has ended. Input events stay queued: nothing the user clicks runs in the middle of a load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaintNow();
}

void LoadingWindow::step() {
    bar_->setValue(bar_->value() + 1);
    const int maximum = bar_->maximum();
    const int permille = maximum > 0 ? static_cast<int>(1000LL * bar_->value() / maximum) : 1000;
    // A repaint per line would slow a big file down; one per visible change is enough.
    if (permille / 4 != lastDrawnPermille_ / 4) repaintNow();
}

void LoadingWindow::setCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
    repaintNow();
}

void LoadingWindow::release() {
    hide();
    deleteLater();
}

void LoadingWindow::repaintNow() {
    const int maximum = bar_->maximum();
    lastDrawnPermille_ = maximum > 0 ? static_cast<int>(1000LL * bar_->value() / maximum) : 1000;
    bar_->repaint();
}

}  // namespace qmk
