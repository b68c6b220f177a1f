#pragma once
// A page of a tab control whose controls sit in a grid that scrolls when the window is smaller than they
// are (the main window opens at 700 by 301).
class QGridLayout;
class QTabWidget;

namespace qmk {

// Adds the page, named `name` for tests, with the tab caption `caption`; returns its grid.
QGridLayout* AddScrollingPage(QTabWidget* pages, const char* name, const char* caption);

}  // namespace qmk
