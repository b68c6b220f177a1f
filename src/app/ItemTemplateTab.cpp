/*
 * Shows the item templates read from the server's itemdesc.cfg: a tree of templates on the left,
 * and line edits on the General and Scripts sub-tabs filled from the chosen template's record. A
 * static table describes every field control. The constructor lays the fields out from that table
 * and pairs each edit that has a record member with that member, and ShowNode copies those members
 * into their edits. The tree reports choices through this object's event filter on the view and on
 * its viewport. Loading runs once per run and also fills the Unknown box with the lines the reader
 * did not recognise.
 */
#include "ItemTemplateTab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "Latin1.h"
#include "LoadingWindow.h"
#include "ScrollingPage.h"
#include "TreeModel.h"
#include "text/LineReader.h"
#include "ui/Dialogs.h"

namespace qmk {

namespace {

// One table row: the edit's object name, its label caption, the ItemTemplateRecord string shown in
// it, and the page it sits on.
struct FieldControl {
    const char* name;
    const char* caption;
    std::string ItemTemplateRecord::*member;  // nullptr: no key fills it
    // True puts the field on the Scripts page in a single column; false puts it on General, which
    // has two columns.
    bool onScripts;
};

// Table order is layout order. On General, entries alternate between the left and right column
// pairs. Blocks Casting has no member, so its edit is laid out but never filled.
const FieldControl kFieldControls[] = {
    {"ItemNumberField", "Item Number:", &ItemTemplateRecord::ItemNumber, false},
    {"FacingField", "Facing:", &ItemTemplateRecord::Facing, false},
    {"ColorField", "Color:", &ItemTemplateRecord::Color, false},
    {"GraphicField", "Graphic:", &ItemTemplateRecord::Graphic, false},
    {"MovableField", "Movable:", &ItemTemplateRecord::Movable, false},
    {"NewbieField", "Newbie:", &ItemTemplateRecord::Newbie, false},
    {"WeightField", "Weight:", &ItemTemplateRecord::Weight, false},
    {"ItemVendorSellsForField", "Vendor Sells For:", &ItemTemplateRecord::VendorSellsFor, false},
    {"ItemVendorBuysForField", "Vendor Buys For:", &ItemTemplateRecord::VendorBuysFor, false},
    {"InvisibleField", "Invisible:", &ItemTemplateRecord::Invisible, false},
    {"SaveOnExitField", "Save On Exit:", &ItemTemplateRecord::SaveOnExit, false},
    {"DescField", "Desc:", &ItemTemplateRecord::Desc, false},
    {"MinXField", "MinX:", &ItemTemplateRecord::MinX, false},
    {"MinYField", "MinY:", &ItemTemplateRecord::MinY, false},
    {"MaxXField", "MaxX:", &ItemTemplateRecord::MaxX, false},
    {"MaxYField", "MaxY:", &ItemTemplateRecord::MaxY, false},
    {"GumpField", "Gump", &ItemTemplateRecord::Gump, false},
    {"RequiresAttentionField", "Requires Attention", &ItemTemplateRecord::RequiresAttention, false},
    {"BlocksCastingIfInHandField", "Blocks Casting:", nullptr, false},
    {"ScriptField", "Script:", &ItemTemplateRecord::Script, true},
    {"WalkOnScriptField", "Walk On Script", &ItemTemplateRecord::WalkOnScript, true},
    {"ControlScriptField", "Control Script", &ItemTemplateRecord::ControlScript, true},
    {"DestroyScriptField", "Destroy Script", &ItemTemplateRecord::DestroyScript, true},
    {"CreateScriptField", "Create Script", &ItemTemplateRecord::CreateScript, true},
};

}  // namespace

// polServerDirectory is stored as a function and called only when a load starts, so the directory
// in use is the one set at that moment.
ItemTemplateTab::ItemTemplateTab(Dialogs& dialogs, std::function<std::string()> polServerDirectory, QWidget* parent)
    : QWidget(parent),
      ITEMDESCTreeView(new QTreeView(this)),
      LoadITEMDESCCFG(new QPushButton(QStringLiteral("Load ITEMDESC.CFG"), this)),
      AlphaSortItems(new QPushButton(QStringLiteral("AlphaSort"), this)),
      SaveEditItems(new QPushButton(QStringLiteral("Save"), this)),
      ItemPages(new QTabWidget(this)),
      UnknownProp(new QPlainTextEdit(this)),
      dialogs_(dialogs),
      polServerDirectory_(std::move(polServerDirectory)),
      model_(new TreeModel(templates_.tree, this)) {
    ITEMDESCTreeView->setObjectName(QStringLiteral("ITEMDESCTreeView"));
    ITEMDESCTreeView->setModel(model_);
    ITEMDESCTreeView->setHeaderHidden(true);
    // Templates cannot be renamed in place in the tree.
    ITEMDESCTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ITEMDESCTreeView->setRootIsDecorated(false);
    ITEMDESCTreeView->setFixedWidth(200);
    // The viewport receives the mouse presses over rows. The view itself receives key releases,
    // which arrive after the key has already moved the selection.
    ITEMDESCTreeView->viewport()->installEventFilter(this);
    ITEMDESCTreeView->installEventFilter(this);

    LoadITEMDESCCFG->setObjectName(QStringLiteral("LoadITEMDESCCFG"));
    connect(LoadITEMDESCCFG, &QPushButton::clicked, this, [this] { LoadITEMDESCCFGThing(); });
    AlphaSortItems->setObjectName(QStringLiteral("AlphaSortItems"));
    connect(AlphaSortItems, &QPushButton::clicked, this, [this] { AlphaSortItemsClick(); });
    SaveEditItems->setObjectName(QStringLiteral("SaveEditItems"));
    SaveEditItems->setEnabled(false);  // a viewer: nothing is written back

    ItemPages->setObjectName(QStringLiteral("ItemPages"));
    QGridLayout* general = AddScrollingPage(ItemPages, "General", "General");
    QGridLayout* scripts = AddScrollingPage(ItemPages, "Scripts", "Scripts");
    int generalRow = 0;
    int scriptsRow = 0;
    for (const FieldControl& control : kFieldControls) {
        // The edit has no parent until addWidget places it on its page's grid.
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(control.name));
        edit->setMinimumWidth(control.onScripts ? 320 : 90);  // script paths run long
        QGridLayout* grid = control.onScripts ? scripts : general;
        int& row = control.onScripts ? scriptsRow : generalRow;
        // The General page holds two columns of label and field pairs.
        const int column = control.onScripts ? 0 : (row % 2) * 2;
        const int gridRow = control.onScripts ? row : row / 2;
        grid->addWidget(new QLabel(QString::fromLatin1(control.caption)), gridRow, column);
        grid->addWidget(edit, gridRow, column + 1);
        ++row;
        // Only fields with a member are registered, so ShowNode never touches the others.
        if (control.member) fields_.emplace_back(edit, control.member);
    }

    UnknownProp->setObjectName(QStringLiteral("UnknownProp"));
    UnknownProp->setLineWrapMode(QPlainTextEdit::NoWrap);  // scrolls both ways
    UnknownProp->setMaximumHeight(72);
    auto* unknownLabel = new QLabel(QStringLiteral("Unknown"), this);

    // The tree spans rows 0 to 2 of column 0. The sub-tabs, the Unknown label and the Unknown box
    // stack in column 1, and row 3 holds the buttons.
    auto* layout = new QGridLayout(this);
    layout->addWidget(ITEMDESCTreeView, 0, 0, 3, 1);
    layout->addWidget(ItemPages, 0, 1);
    layout->addWidget(unknownLabel, 1, 1);
    layout->addWidget(UnknownProp, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LoadITEMDESCCFG);
    buttons->addWidget(AlphaSortItems);
    layout->addLayout(buttons, 3, 0);
    layout->addWidget(SaveEditItems, 3, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    // Spare height is split 3 to 1 between the sub-tabs and the Unknown box, which is itself
    // capped at 72 pixels.
    layout->setRowStretch(0, 3);
    layout->setRowStretch(2, 1);
}

// Ignores the root and any node without a record, such as a group. Otherwise it reads the record
// at the tree's record index and copies each registered member into its edit.
void ItemTemplateTab::ShowNode(NodeId node) {
    if (node == Tree::kRoot || !templates_.tree.hasRecord(node)) return;
    const ItemTemplateRecord& record = templates_.records[static_cast<std::size_t>(templates_.tree.record(node))];
    for (const auto& [edit, member] : fields_) edit->setText(ToQString(record.*member));
}

bool ItemTemplateTab::eventFilter(QObject* watched, QEvent* event) {
    // A press is mapped to the row under it; a press on empty space gives an invalid index and
    // changes nothing.
    if (watched == ITEMDESCTreeView->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = ITEMDESCTreeView->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid()) ShowNode(model_->nodeOf(index));
    } else if (watched == ITEMDESCTreeView && event->type() == QEvent::KeyRelease) {
        const QModelIndexList rows = ITEMDESCTreeView->selectionModel()->selectedRows();
        if (!rows.isEmpty()) ShowNode(model_->nodeOf(rows.front()));
    }
    // The event always goes on to the base filter, so the view still handles clicks and keys
    // itself.
    return QWidget::eventFilter(watched, event);
}

void ItemTemplateTab::AlphaSortItemsClick() { model_->sortAll(); }

void ItemTemplateTab::LoadITEMDESCCFGThing() {
    // A second call only shows the message and returns.
    if (ItemTemplatesLoaded) {
        dialogs_.information("Quillmark",
                             "ITEMDESC.CFG already loaded.  You will need to restart Qmk to reload this file.");
        return;
    }
    // The tree is hidden for the whole read and shown again after either outcome.
    ITEMDESCTreeView->hide();
    if (std::optional<LineReader> lines = LineReader::open(polServerDirectory_() + "/config/itemdesc.cfg")) {
        auto* loading = new LoadingWindow(window());
        ReadItemTemplates(*lines, *loading, templates_);  // once per run: every unknown line is new
        // The model is reset after the read so that the view rebuilds its rows from the filled
        // tree.
        model_->reset();
        QStringList unknown;
        for (const std::string& line : templates_.unknownLines) unknown.append(ToQString(line));
        if (!unknown.isEmpty()) UnknownProp->appendPlainText(unknown.join(QLatin1Char('\n')));
        loading->release();
    } else {
        dialogs_.warning("Quillmark", "File access error.");
    }
    ITEMDESCTreeView->show();
    // The flag is set and the button disabled even when the file could not be opened, so no
    // further load runs in this session.
    ItemTemplatesLoaded = true;
    LoadITEMDESCCFG->setEnabled(false);
}

}  // namespace qmk
