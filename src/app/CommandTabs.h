#pragma once
// Fills a command tab with its frames, its fixed-command buttons and its argument commands (button and
// controls side by side), all from the core's command tables.
#include <QString>
#include <functional>

#include "console/ArgumentCommands.h"
#include "console/FixedCommands.h"

class QBoxLayout;
class QWidget;

namespace qmk {

struct CommandHandlers {
    std::function<void(const FixedCommand&)> fixed;
    std::function<void(const ArgumentCommand&)> argument;
};

// Builds the commands of the tab `tabName` into a box layout of the tab page. The widgets are children
// of `owner`, each with its component name as object name.
void BuildCommandTab(std::string_view tabName, QWidget* owner, QBoxLayout* into, const CommandHandlers& handlers);

// The current text of an argument control; up-down amounts come back as plain digits.
std::string ArgumentControlText(const QWidget* root, std::string_view name);
// Empties an argument control's text (a drop-down list keeps its items).
void EmptyArgumentControl(const QWidget* root, std::string_view name);

}  // namespace qmk
