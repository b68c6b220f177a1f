/*
 * Builds a command tab from the FixedCommands and ArgumentCommands tables. Each command lands in a
 * frame named by its frame caption, created on first use, and an empty caption means the tab's
 * loose, frameless group. Plain fixed buttons fill a frame's grid left to right, three to a row or
 * five when loose. Buttons with controls become full-width rows under all of that frame's plain
 * buttons, and control texts are read back later by object name.
 */
#include "CommandTabs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <vector>

#include "EditableList.h"
#include "Latin1.h"
#include "UpDownEdit.h"
#include "text/TextHelpers.h"

namespace qmk {

namespace {

constexpr int kButtonColumns = 3;
constexpr int kLooseButtonColumns = 5;  // buttons outside a frame have the tab's whole width

// Controls that stand beside a fixed-command button without being read by it.
struct BesideControl {
    std::string_view button;
    std::string_view control;
};
constexpr BesideControl kBeside[] = {{"Log", "LogText"}};

QString Name(std::string_view name) { return ToQString(name); }

QString UpDownName(std::string_view editName) {
    // SquelchDuration is the one edit whose up-down is not named as the edit's name plus UpDown.
    if (editName == "SquelchDuration") return QStringLiteral("SquelchUpDown");
    return Name(editName) + QStringLiteral("UpDown");
}

QWidget* MakeControl(const ArgumentControl& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(Name(control.initialText), parent);
            edit->setObjectName(Name(control.name));
            return edit;
        }
        case ControlKind::UpDownEdit:
            return new UpDownEdit(Name(control.name), UpDownName(control.name), control.minimum, control.maximum,
                                  Name(control.initialText), parent);
        case ControlKind::DropDown: {
            auto* list = new QComboBox(parent);
            list->setObjectName(Name(control.name));
            // Editable with NoInsert: any value can be typed but never becomes an item, and index
            // -1 with the initial text shows that no item is chosen.
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            KeepTypedText(list);
            for (std::string_view item : control.items) list->addItem(Name(item));
            list->setCurrentIndex(-1);
            list->setEditText(Name(control.initialText));
            list->setMinimumContentsLength(10);
            return list;
        }
    }
    return nullptr;
}

QPushButton* MakeButton(std::string_view name, std::string_view caption, QWidget* parent) {
    auto* button = new QPushButton(Name(caption), parent);
    button->setObjectName(Name(name));
    // Not auto-default, so Enter in a control does not click a button.
    button->setAutoDefault(false);
    return button;
}

struct Frame {
    QWidget* box = nullptr;
    QGridLayout* grid = nullptr;
    int columns = kButtonColumns;
    // nextButton counts the plain buttons placed, and nextRow counts the full-width rows placed
    // under them.
    int nextButton = 0;
    int nextRow = 0;  // rows below the buttons
};

// A button with its controls beside it; with several labelled controls (the magic lists) the controls
// stand one under the other, so the row stays narrow.
QLayout* MakeRow(QPushButton* button, std::span<const std::string_view> controls, QWidget* parent) {
    auto* row = new QGridLayout;
    row->addWidget(button, 0, 0, Qt::AlignTop);
    const bool stacked = controls.size() > 2;
    bool freeText = false;  // a free-text edit takes the spare width of the row
    int column = 1;
    int line = 0;
    for (std::string_view name : controls) {
        const ArgumentControl* control = FindArgumentControl(name);
        if (!control) continue;
        if (stacked) column = 1;
        if (!control->label.empty()) row->addWidget(new QLabel(Name(control->label), parent), line, column++);
        row->addWidget(MakeControl(*control, parent), line, column++);
        freeText = freeText || control->kind == ControlKind::Edit;
        if (stacked) ++line;
    }
    // column is one past the last control used; e.g. a label and then an edit leave column at 3,
    // so column 2 (the edit) stretches; otherwise the empty column after the controls takes the
    // spare width.
    if (freeText)
        row->setColumnStretch(column - 1, 1);
    else
        row->setColumnStretch(column, 1);
    return row;
}

}  // namespace

void BuildCommandTab(std::string_view tabName, QWidget* owner, QBoxLayout* into, const CommandHandlers& handlers) {
    std::vector<std::string_view> order;
    std::map<std::string_view, Frame> frames;
    auto frameFor = [&](std::string_view caption) -> Frame& {
        auto it = frames.find(caption);
        if (it != frames.end()) return it->second;
        Frame frame;
        if (caption.empty()) {
            frame.box = new QWidget(owner);
            frame.box->setObjectName(QStringLiteral("%1Loose").arg(Name(tabName)));
            frame.columns = kLooseButtonColumns;
        } else {
            auto* group = new QGroupBox(Name(caption), owner);
            group->setObjectName(Name(caption).remove(QLatin1Char(' ')) + QStringLiteral("Frame"));
            frame.box = group;
        }
        frame.grid = new QGridLayout(frame.box);
        order.push_back(caption);
        // The stored Frame pointers stay valid because std::map never moves its nodes when others
        // are inserted.
        return frames.emplace(caption, frame).first->second;
    };

    std::vector<std::pair<Frame*, QLayout*>> argumentRows;
    for (const FixedCommand& command : FixedCommands()) {
        if (command.tab != tabName) continue;
        Frame& frame = frameFor(command.frame);
        QPushButton* button = MakeButton(command.component, command.caption, frame.box);
        // Buttons without a command are connected too: the handler says that they type nothing.
        QObject::connect(button, &QPushButton::clicked, owner, [&command, h = handlers.fixed] { h(command); });
        std::vector<std::string_view> beside;
        for (const BesideControl& b : kBeside)
            if (b.button == command.component) beside.push_back(b.control);
        if (beside.empty()) {
            // E.g. with three columns the fifth plain button (index 4) goes to row 1, column 1.
            frame.grid->addWidget(button, frame.nextButton / frame.columns, frame.nextButton % frame.columns);
            ++frame.nextButton;
        } else {
            argumentRows.emplace_back(&frame, MakeRow(button, beside, frame.box));
        }
    }
    for (const ArgumentCommand& command : ArgumentCommands()) {
        if (command.tab != tabName) continue;
        Frame& frame = frameFor(command.frame);
        QPushButton* button = MakeButton(command.component, command.caption, frame.box);
        QObject::connect(button, &QPushButton::clicked, owner, [&command, h = handlers.argument] { h(command); });
        argumentRows.emplace_back(&frame, MakeRow(button, command.controls, frame.box));
    }
    for (auto& [frame, row] : argumentRows) {
        // Rounded-up count of button rows: 7 buttons in 3 columns fill rows 0 to 2, so the first
        // argument row is 3 and the next is 4.
        const int firstFreeRow = (frame->nextButton + frame->columns - 1) / frame->columns;
        frame->grid->addLayout(row, firstFreeRow + frame->nextRow++, 0, 1, frame->columns);
    }

    // Frames two to a line; the loose buttons of a tab come last.
    auto* grid = new QGridLayout;
    int index = 0;
    for (std::string_view caption : order) {
        if (caption.empty()) continue;
        grid->addWidget(frames[caption].box, index / 2, index % 2, Qt::AlignTop);
        ++index;
    }
    if (frames.count(std::string_view{})) grid->addWidget(frames[{}].box, (index + 1) / 2, 0, 1, 2, Qt::AlignTop);
    into->addLayout(grid);
    into->addStretch();
}

std::string ArgumentControlText(const QWidget* root, std::string_view name) {
    const QString objectName = Name(name);
    // Drop-downs are looked up first, then line edits, by object name anywhere under root; with
    // neither, the text is empty.
    if (auto* list = root->findChild<QComboBox*>(objectName)) return ToBytes(list->currentText());
    if (auto* edit = root->findChild<QLineEdit*>(objectName)) {
        const ArgumentControl* control = FindArgumentControl(name);
        // Up-down amounts pass through DeleteThousandSeparators so that only the amount's digits
        // are returned.
        if (control && control->kind == ControlKind::UpDownEdit) return DeleteThousandSeparators(ToBytes(edit->text()));
        return ToBytes(edit->text());
    }
    return {};
}

void EmptyArgumentControl(const QWidget* root, std::string_view name) {
    const QString objectName = Name(name);
    if (auto* list = root->findChild<QComboBox*>(objectName))
        list->setEditText(QString());
    else if (auto* edit = root->findChild<QLineEdit*>(objectName))
        edit->clear();
}

}  // namespace qmk
