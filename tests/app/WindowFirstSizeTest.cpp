// The window at its first size: every tab whole without scrolling, the whole tab bar asked for, centred
// on the screen; its placement kept between runs; Tab never stopping on the tab bar's arrows.
#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "FormFixture.h"
#include "WindowPlacement.h"

namespace qmk::testing {
namespace {

using WindowFirstSizeTest = FormFixture;

TEST_F(WindowFirstSizeTest, NoTabScrollsAndTheWholeBarIsAskedForCappedByTheScreen) {
    TZYKForm& window = create();
    QTabWidget* tabs = window.pageControl();
    const QSize first = FirstWindowSize(&window, tabs);
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_EQ(window.size(), first.boundedTo(screen.size()));
    EXPECT_GE(first.width(), tabs->tabBar()->sizeHint().width()) << "every tab's caption fits when the screen allows";
    // Centred to within the few pixels a window frame adds on some platforms.
    EXPECT_LE((window.geometry().center() - screen.center()).manhattanLength(), 4) << "centred";

    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        SCOPED_TRACE(page->objectName().toStdString());
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        if (auto* area = qobject_cast<QScrollArea*>(page)) {
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        }
        EXPECT_GE(page->width(), page->minimumSizeHint().width());
        EXPECT_GE(page->height(), page->minimumSizeHint().height());
    }

    // The About tab's framed panel lies wholly inside its page, so its frame is closed on all sides.
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    auto* panel = find<QFrame>("ProductPanel");
    const QRect inPage(panel->mapTo(tabs->widget(0), QPoint(0, 0)), panel->size());
    EXPECT_TRUE(tabs->widget(0)->rect().contains(inPage));
    // ... and each of its four edges is drawn in a colour that stands out from the panel's inside.
    const QImage image = panel->grab().toImage();
    const int w = image.width(), h = image.height();
    const QRgb inside = image.pixel(w - 12, h - 12);
    const QPoint edges[] = {{w / 2, 0}, {0, h / 2}, {w - 1, h / 2}, {w / 2, h - 1}};
    for (const QPoint& edge : edges)
        EXPECT_GT(std::abs(qGray(image.pixel(edge)) - qGray(inside)), 24) << "edge at " << edge.x() << "," << edge.y();
}

TEST_F(WindowFirstSizeTest, SizeAndPlaceAreKeptBetweenRuns) {
    QTemporaryDir store;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
    rememberPlacement = true;
    TZYKForm& first = create();
    first.setGeometry(QRect(QPoint(40, 50), QSize(620, 480)));
    QApplication::processEvents();
    const QRect kept = first.geometry();
    first.close();
    TZYKForm& second = create();
    EXPECT_EQ(second.geometry(), kept);
}

TEST_F(WindowFirstSizeTest, TabNeverStopsOnTheTabBarArrows) {
    TZYKForm& window = create();
    window.resize(420, window.height());  // narrow enough for the arrows to show
    QApplication::processEvents();
    const QList<QToolButton*> arrows = window.pageControl()->tabBar()->findChildren<QToolButton*>();
    ASSERT_FALSE(arrows.isEmpty());
    window.pageControl()->setCurrentIndex(2);  // the Server tab: a page full of buttons
    window.activateWindow();
    find<QWidget>("MakeMoongates")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 80; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_FALSE(arrows.contains(qobject_cast<QToolButton*>(focused))) << "after " << i << " presses of Tab";
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

}  // namespace
}  // namespace qmk::testing
