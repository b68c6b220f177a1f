/*
 * Builds the template editor: a tree of templates beside a tab control of line edits and check
 * boxes, each wired to write straight into the record of the tree's selected row through
 * SelectedRecord. Controls are filled only on user action: a mouse press on a template row selects
 * it and then shows it, and a key release shows whatever is selected after keyboard navigation,
 * both seen through an event filter. Every selection change re-runs EnableEditors, which disables
 * all editors while no template row is selected. LoadNPCDESCThing fills templates_ once, resets
 * the model and re-checks the editors; editors_ must be filled by BuildPages before the first
 * EnableEditors.
 */
#include "NpcTemplateTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "Latin1.h"
#include "LoadingWindow.h"
#include "NpcTemplateControls.h"
#include "ScrollingPage.h"
#include "TreeModel.h"
#include "text/LineReader.h"
#include "ui/Dialogs.h"

namespace qmk {

namespace {

// Longest value, in bytes, that an edit stores into a record: typing 100 characters keeps the
// first 80 in the record while the edit itself still shows all 100.
constexpr std::size_t kShortText = 80;

// Converts with ToBytes first and cuts afterwards, so the limit counts converted bytes rather than
// QString characters.
std::string ShortText(const QString& text) {
    std::string bytes = ToBytes(text);
    if (bytes.size() > kShortText) bytes.resize(kShortText);
    return bytes;
}

// Fills columns of the given heights with label and edit pairs, top to bottom, then left to right.
struct ColumnFiller {
    QGridLayout* grid;
    // Rows per column; the last column never spills into a new one and simply keeps growing past
    // its height.
    std::vector<int> heights;
    std::size_t column = 0;
    int row = 0;
    // Moves to the next column only once the current one holds its height in rows, and never past
    // the last. With heights {6, 6, 6, 4}, the seventh pair goes to row 0 of column 1 and the
    // nineteenth to row 0 of column 3, each column using grid columns 2c for the label and 2c+1
    // for the edit.
    void place(QWidget* label, QWidget* edit) {
        while (column + 1 < heights.size() && row >= heights[column]) {
            ++column;
            row = 0;
        }
        grid->addWidget(label, row, static_cast<int>(column) * 2);
        grid->addWidget(edit, row, static_cast<int>(column) * 2 + 1);
        ++row;
    }
};

}  // namespace

// model_ is built on templates_.tree, which is declared before model_ and so already exists; the
// widget members are declared earlier still and are all created before the body runs.
NpcTemplateTab::NpcTemplateTab(Dialogs& dialogs, std::function<std::string()> polServerDirectory, QWidget* parent)
    : QWidget(parent),
      EditNPCTreeView(new QTreeView(this)),
      LoadNPCDESC(new QPushButton(QStringLiteral("Load NPCDESC.CFG"), this)),
      SaveNPCDESCCFG(new QPushButton(QStringLiteral("Save"), this)),
      PageControl2(new QTabWidget(this)),
      dialogs_(dialogs),
      polServerDirectory_(std::move(polServerDirectory)),
      model_(new TreeModel(templates_.tree, this)) {
    EditNPCTreeView->setObjectName(QStringLiteral("EditNPCTreeView"));
    // The model must be set before the selectionModel() connection below, because setting a model
    // gives the view a new selection model.
    EditNPCTreeView->setModel(model_);
    EditNPCTreeView->setHeaderHidden(true);
    EditNPCTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EditNPCTreeView->setSelectionMode(QAbstractItemView::SingleSelection);
    EditNPCTreeView->setIndentation(19);
    EditNPCTreeView->setRootIsDecorated(false);
    EditNPCTreeView->setFixedWidth(171);
    // Mouse presses arrive at the viewport and key releases at the view itself, so both are
    // filtered; see eventFilter.
    EditNPCTreeView->viewport()->installEventFilter(this);
    EditNPCTreeView->installEventFilter(this);
    // Only the enabled state follows the selection here; values reach the controls through the
    // mouse and key handlers.
    connect(EditNPCTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { EnableEditors(); });

    LoadNPCDESC->setObjectName(QStringLiteral("LoadNPCDESC"));
    connect(LoadNPCDESC, &QPushButton::clicked, this, [this] { LoadNPCDESCThing(1); });
    SaveNPCDESCCFG->setObjectName(QStringLiteral("SaveNPCDESCCFG"));
    SaveNPCDESCCFG->setEnabled(false);  // templates are edited in memory only

    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // BuildPages fills editors_, so EnableEditors must come after it; with nothing loaded or
    // selected it disables every editor.
    BuildPages();
    PageControl2->setCurrentIndex(0);
    EnableEditors();

    auto* layout = new QGridLayout(this);
    layout->addWidget(EditNPCTreeView, 0, 0);
    layout->addWidget(PageControl2, 0, 1);
    layout->addWidget(LoadNPCDESC, 1, 0);
    layout->addWidget(SaveNPCDESCCFG, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
}

// Creates a parentless edit (the layout it is added to takes it), stores each change through store
// after cutting it to kShortText bytes, and registers it in editors_ so EnableEditors covers it.
QLineEdit* NpcTemplateTab::AddEdit(const char* name, std::function<void(std::string)> store) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // Setting a text from a record comes through here too; it stores the same value back into the
    // record it came from, because the record shown is always the selected one.
    connect(edit, &QLineEdit::textChanged, this, [store = std::move(store)](const QString& text) { store(ShortText(text)); });
    editors_.push_back(edit);
    return edit;
}

// The box writes 1 or 0 into Spells[spell] of the selected record; with no record selected a
// toggle changes nothing.
QCheckBox* NpcTemplateTab::AddCheckBox(const char* name, const char* caption, std::size_t spell) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::toggled, this, [this, spell](bool checked) {
        if (NpcTemplateRecord* record = SelectedRecord()) record->Spells[spell] = checked ? 1 : 0;
    });
    editors_.push_back(box);
    return box;
}

// Creates six pages in tab order Character, More, Skills / Misc, Skills / Other, Spells / Circle
// 1-4 and Spells / Circle 5-8, and fills fieldEdits_, skillEdits_ and spellBoxes_ by index so
// ShowNpcTemplate can walk them in record order.
void NpcTemplateTab::BuildPages() {
    auto label = [](const char* caption) { return new QLabel(QString::fromLatin1(caption)); };

    // Character: Template to True Color on the left, Loot Group and Alignment between, the attributes,
    // Gender and dstart on the right.
    QGridLayout* character = AddScrollingPage(PageControl2, "Character", "Character");
    fieldEdits_.resize(kNpcFieldControls.size());
    struct Placed {
        std::size_t field;  // into kNpcFieldControls
        int column;
    };
    // Field indices 0 to 15, each once, with the column each goes to. Rows follow list order
    // within a column: column 0 takes fields 0 to 5, column 1 takes 14 then 13, and column 2 takes
    // 7 to 12, then 6 and 15.
    static constexpr Placed kCharacterLayout[] = {{0, 0},  {1, 0}, {2, 0}, {3, 0}, {4, 0},  {5, 0},
                                                  {14, 1}, {13, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 2},
                                                  {11, 2}, {12, 2}, {6, 2}, {15, 2}};
    // Next free row of each of the three columns; column c uses grid columns 2c for the label and
    // 2c+1 for the edit.
    int rows[3] = {0, 0, 0};
    for (const Placed& placed : kCharacterLayout) {
        const NpcFieldControl& control = kNpcFieldControls[placed.field];
        // The member pointer is copied into the lambda, so each edit writes its own field of
        // whichever record is selected at the moment it changes.
        const auto member = control.member;
        QLineEdit* edit = AddEdit(control.name, [this, member](std::string text) {
            if (NpcTemplateRecord* record = SelectedRecord()) record->*member = std::move(text);
        });
        fieldEdits_[placed.field] = edit;
        character->addWidget(label(control.caption), rows[placed.column], placed.column * 2);
        character->addWidget(edit, rows[placed.column], placed.column * 2 + 1);
        ++rows[placed.column];
    }

    skillEdits_.resize(kNpcSkillCount);
    const auto addSkills = [&](const char* page, const char* caption, std::size_t first, std::size_t last,
                               std::vector<int> heights) {
        ColumnFiller filler{AddScrollingPage(PageControl2, page, caption), std::move(heights)};
        // first and last are both included: 0 to 21 gives 22 edits, matching 6+6+6+4, and 22 to 48
        // gives 27, matching 7+7+7+6.
        for (std::size_t i = first; i <= last; ++i) {
            QLineEdit* edit = AddEdit(kNpcSkillControls[i].name, [this, i](std::string text) {
                if (NpcTemplateRecord* record = SelectedRecord()) record->Skills[i] = std::move(text);
            });
            skillEdits_[i] = edit;
            edit->setMaximumWidth(60);
            filler.place(label(kNpcSkillControls[i].caption), edit);
        }
    };
    // The More page gets no controls; adding it here keeps it second among the tabs.
    AddScrollingPage(PageControl2, "More", "More");
    addSkills("SkillsMisc", "Skills / Misc", 0, 21, {6, 6, 6, 4});
    addSkills("SkillsOther", "Skills / Other", 22, 48, {7, 7, 7, 6});

    spellBoxes_.resize(kNpcSpellCount);
    static constexpr const char* kCircles[] = {"First Circle",  "Second Circle", "Third Circle",
                                               "Fourth Circle", "Fifth Circle",  "Sixth Circle",
                                               "Seventh Circle", "Eighth Circle"};
    const auto addSpells = [&](const char* page, const char* caption, std::size_t firstCircle) {
        QGridLayout* grid = AddScrollingPage(PageControl2, page, caption);
        for (std::size_t circle = firstCircle; circle < firstCircle + 4; ++circle) {
            const int column = static_cast<int>(circle - firstCircle);
            grid->addWidget(label(kCircles[circle]), 0, column);
            for (std::size_t k = 0; k < 8; ++k) {
                // Spells are numbered eight per circle: the third box of the Sixth Circle (circle
                // 5, k 2) is spell 42. Circle labels sit in row 0 and the boxes in rows 1 to 8.
                const std::size_t spell = circle * 8 + k;
                spellBoxes_[spell] = AddCheckBox(kNpcSpellControls[spell].name, kNpcSpellControls[spell].caption, spell);
                grid->addWidget(spellBoxes_[spell], static_cast<int>(k) + 1, column);
            }
        }
    };
    addSpells("Spells1", "Spells / Circle 1-4", 0);
    addSpells("Spells2", "Spells / Circle 5-8", 4);
}

// Uses the first selected row, and SingleSelection allows at most one. The root and nodes without
// a record give nullptr, so edits made while one of them is selected go nowhere.
NpcTemplateRecord* NpcTemplateTab::SelectedRecord() {
    const QModelIndexList rows = EditNPCTreeView->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    const NodeId node = model_->nodeOf(rows.front());
    if (node == Tree::kRoot || !templates_.tree.hasRecord(node)) return nullptr;
    return &templates_.records[static_cast<std::size_t>(templates_.tree.record(node))];
}

// With no template selected there is nothing an edit could go into.
void NpcTemplateTab::EnableEditors() {
    const bool enabled = SelectedRecord() != nullptr;
    for (QWidget* editor : editors_) editor->setEnabled(enabled);
}

// Fills the named fields, then the spell boxes, then the skills, each by index into the same
// control tables that BuildPages used.
void NpcTemplateTab::ShowNpcTemplate(const NpcTemplateRecord& record) {
    // Each control stores its value into the selected record as it is set; read from a copy so the values
    // shown are the record's as it was, whichever record that is.
    const NpcTemplateRecord shown = record;
    for (std::size_t i = 0; i < kNpcFieldControls.size(); ++i)
        fieldEdits_[i]->setText(ToQString(shown.*kNpcFieldControls[i].member));
    for (std::size_t i = 0; i < kNpcSpellCount; ++i) spellBoxes_[i]->setChecked(shown.Spells[i] != 0);
    for (std::size_t i = 0; i < kNpcSkillCount; ++i) skillEdits_[i]->setText(ToQString(shown.Skills[i]));
}

// A press outside any row, or on a node without a record, is left alone here. The filter does not
// consume the event, so the view still handles the press afterwards.
void NpcTemplateTab::EditNPCTreeViewMouseDown(const QPoint& position) {
    const QModelIndex index = EditNPCTreeView->indexAt(position);
    if (!index.isValid()) return;
    const NodeId node = model_->nodeOf(index);
    if (!templates_.tree.hasRecord(node)) return;
    // Any button, anywhere on the row: the template shown must be the one the controls store into, so the
    // node under the pointer becomes the selected one before its values reach the controls.
    EditNPCTreeView->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ShowNpcTemplate(templates_.records[static_cast<std::size_t>(templates_.tree.record(node))]);
}

// Runs on any key release, so after arrow keys move the selection the newly selected template is
// shown; with no template selected nothing changes.
void NpcTemplateTab::EditNPCTreeViewKeyUp() {
    if (NpcTemplateRecord* record = SelectedRecord()) ShowNpcTemplate(*record);
}

bool NpcTemplateTab::eventFilter(QObject* watched, QEvent* event) {
    // position() gives the press point in viewport coordinates, which is what indexAt expects.
    if (watched == EditNPCTreeView->viewport() && event->type() == QEvent::MouseButtonPress)
        EditNPCTreeViewMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (watched == EditNPCTreeView && event->type() == QEvent::KeyRelease)
        EditNPCTreeViewKeyUp();
    // The base filter does not stop the event, so the tree's own selection and key handling still
    // happen.
    return QWidget::eventFilter(watched, event);
}

void NpcTemplateTab::LoadNPCDESCThing(int /*unused*/) {
    // A second load only shows the message; templates_ is not read twice in one run.
    if (NpcTemplatesLoaded) {
        dialogs_.information("Quillmark",
                             "NPCDESC.CFG already loaded.  You will need to restart Qmk to reload this file.");
        return;
    }
    // A missing or unreadable file reads as an empty one: the tree stays empty and nothing is said.
    std::optional<LineReader> file = LineReader::open(polServerDirectory_() + "/config/npcdesc.cfg");
    // An empty LineReader gives the reader no lines, leaving templates_ with nothing from the
    // file.
    LineReader lines = file ? std::move(*file) : LineReader(std::string());
    // The tree is hidden while ReadNpcTemplates fills templates_, and the model is reset only
    // afterwards, so the view does not show a half-read tree.
    EditNPCTreeView->hide();
    auto* loading = new LoadingWindow(window());
    ReadNpcTemplates(lines, *loading, templates_);
    model_->reset();
    EditNPCTreeView->show();
    // Set even when the file was missing, so an empty result also counts as loaded.
    NpcTemplatesLoaded = true;
    loading->release();
    LoadNPCDESC->setEnabled(false);
    // Re-checks the editors against the selection as it stands after the model reset.
    EnableEditors();
}

}  // namespace qmk
