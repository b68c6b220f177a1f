#pragma once
// The main window's first size and place, and its size and place between runs.
//
// The first size is what the tabs ask for at the font in use, so that every tab shows whole without
// scrolling and the whole tab bar fits; it is capped by the screen and centred on it. Once the user has
// run the tool, the size and place it had at the last close are restored instead (kept in Qt's own
// settings store, not in the tool's settings file).
#include <QSize>

class QMainWindow;
class QTabWidget;

namespace qmk {

// The size the window needs so that no tab of `tabs` (its central widget) scrolls.
QSize FirstWindowSize(QMainWindow* window, QTabWidget* tabs);

// Sizes and places the window before it is first shown. With `remember`, the last run's placement is
// restored when there is one, and the placement is kept when the window closes.
void PlaceWindow(QMainWindow* window, QTabWidget* tabs, bool remember);

}  // namespace qmk
