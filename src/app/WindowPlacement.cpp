#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

namespace qmk {

namespace {

const char* const kGeometryKey = "MainWindow/geometry";

QSettings Store() { return QSettings(QStringLiteral("Quillmark"), QStringLiteral("Quillmark")); }

// Keeps the window's placement when it closes.
class PlacementKeeper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            if (auto* window = qobject_cast<QMainWindow*>(watched))
                Store().setValue(QString::fromLatin1(kGeometryKey), window->saveGeometry());
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QSize FirstWindowSize(QMainWindow* window, QTabWidget* tabs) {
    // QTabWidget's hint already takes the largest page; while its bar may scroll it leaves the bar's
    // full width out, which is wanted here so that every tab's caption shows.
    const QSize hint = tabs->sizeHint();
    int widestPage = 0;
    for (int i = 0; i < tabs->count(); ++i) widestPage = std::max(widestPage, tabs->widget(i)->sizeHint().width());
    const int paneFrame = std::max(0, hint.width() - widestPage);
    const QSize needed(std::max(hint.width(), tabs->tabBar()->sizeHint().width() + paneFrame), hint.height());
    // Everything around the tabs (the status bar), as the main window's own layout sees it.
    const QSize around = (window->sizeHint() - hint).expandedTo(QSize(0, 0));
    return needed + around;
}

void PlaceWindow(QMainWindow* window, QTabWidget* tabs, bool remember) {
    if (remember) {
        window->installEventFilter(new PlacementKeeper(window));
        const QByteArray saved = Store().value(QString::fromLatin1(kGeometryKey)).toByteArray();
        if (!saved.isEmpty() && window->restoreGeometry(saved)) return;
    }
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize size = FirstWindowSize(window, tabs).boundedTo(available.size());
    window->resize(size);
    window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace qmk
