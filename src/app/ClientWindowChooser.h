#pragma once
// The status bar's choice of the window that receives commands. Its first entry leaves the choice to
// the title test (the first matching window); the others are the windows that match now, by their
// whole title, listed afresh each time the list is opened. A chosen window receives every command while
// it exists; when it has gone the list falls back to its first entry.
#include <QComboBox>
#include <functional>
#include <string>

#include "console/SendKeys.h"

namespace qmk {

class ClientWindowChooser final : public QComboBox {
public:
    // `title` gives the title test's text as it stands on the Setup tab.
    ClientWindowChooser(TSendKeys& keys, std::function<std::string()> title, QWidget* parent = nullptr);

    // Lists the matching windows again, keeping the chosen one selected while it is among them.
    void refresh();
    // After a command: shows the first entry again when the chosen window has gone.
    void followChoice();

    void showPopup() override;

private:
    void choose(int index);

    TSendKeys& keys_;
    std::function<std::string()> title_;
};

}  // namespace qmk
