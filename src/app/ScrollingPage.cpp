/*
 * Puts a grid on a content widget inside a frameless, resizable scroll area, adds that as a tab,
 * and returns the grid for the caller to fill.
 */
#include "ScrollingPage.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QTabWidget>

namespace qmk {

QGridLayout* AddScrollingPage(QTabWidget* pages, const char* name, const char* caption) {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(2);
    auto* page = new QScrollArea;
    page->setObjectName(QString::fromLatin1(name));
    page->setWidget(content);
    // The content stretches to the page and scrolls only when smaller.
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    pages->addTab(page, QString::fromLatin1(caption));
    return grid;
}

}  // namespace qmk
