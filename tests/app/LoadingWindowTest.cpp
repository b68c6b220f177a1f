/*
 * Tests the loading window's progress bar. The window must be built hidden and show its caption
 * and range on begin. The bar must repaint while a blocking loop calls step, and the window must
 * delete itself after release once the event loop runs again.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include "LoadingWindow.h"

namespace qmk {
namespace {

// Counts paint events reaching the watched widget; returning false passes each event on unchanged,
// so the bar still paints.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(LoadingWindowTest, ShowsTheCaptionAndRepaintsTheBarWhileTheLoadBlocksTheEventLoop) {
    QWidget owner;
    QPointer<LoadingWindow> window = new LoadingWindow(&owner);
    EXPECT_FALSE(window->isVisible()) << "built hidden";
    EXPECT_EQ(window->bar()->maximum(), 100);

    window->begin("Loading ITEMS.TXT", 2000);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Loading ITEMS.TXT"));
    EXPECT_EQ(window->bar()->maximum(), 2000);
    EXPECT_EQ(window->bar()->value(), 0);

    PaintCounter counter;
    window->bar()->installEventFilter(&counter);
    // No return to the event loop in here, as in a real load.
    for (int i = 0; i < 2000; ++i) window->step();
    EXPECT_EQ(window->bar()->value(), 2000);
    // 2000 steps must give between 100 and 300 paints, so the bar is refreshed now and then rather
    // than never or on every step.
    EXPECT_GE(counter.paints, 100) << "the bar must move on screen during the load";
    EXPECT_LE(counter.paints, 300) << "but not be repainted for every line";

    window->setCaption("Brigand");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Brigand"));

    window->release();
    EXPECT_FALSE(window->isVisible());
    QTest::qWait(0);
    // Runs the deferred deletion that release queued; the QPointer becomes null only once the
    // window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "released once control is back in the event loop";
}

}  // namespace
}  // namespace qmk
