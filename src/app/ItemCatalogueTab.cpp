/*
 * Builds the item catalogue page and connects its controls to the form, the dialogs and the
 * catalogue. Every choice in the tree and every search hit goes through ChooseNode, which stores
 * the chosen item id on the form and, when Show Items is ticked on the setup tab, renders its
 * picture. The three create commands and Spawn then build their commands from that stored id,
 * together with the amount box that belongs to each create button. Search and Search Again pass
 * the typed text to search_, which keeps the position that Search Again continues from. The tree
 * stays empty until LoadITEMSTXTThing reads items.txt into catalogue_.
 */
#include "ItemCatalogueTab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTabWidget>

#include "CatalogueLoad.h"
#include "CatalogueTreeView.h"
#include "Latin1.h"
#include "SetupTab.h"
#include "TreeModel.h"
#include "UpDownEdit.h"
#include "ZYKForm.h"
#include "text/TextHelpers.h"

namespace qmk {

// model_ is built over catalogue_.tree in the initializer list; catalogue_ is declared before
// model_ in the class, so the tree already exists when the model takes it.
ItemCatalogueTab::ItemCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files, QWidget* parent)
    : QWidget(parent), form_(form), dialogs_(dialogs), files_(files), model_(new TreeModel(catalogue_.tree, this)) {
    setObjectName(QStringLiteral("ItemCatalogue"));

    ItemsTreeView = new CatalogueTreeView(QStringLiteral("ItemsTreeView"), model_, this);
    ItemsTreeView->setMinimumSize(240, 202);
    // Routing the view's choices through ChooseNode gives a click, a key and a search hit the same
    // effect on the current item and the picture.
    ItemsTreeView->setChooser([this](NodeId node) { ChooseNode(node); });
    SearchString = new QLineEdit(this);
    SearchString->setObjectName(QStringLiteral("SearchString"));
    Search = MakeCatalogueButton("Search", "Search", this);
    SearchAgain = MakeCatalogueButton("SearchAgain", "Search Again", this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(SearchString, 1);
    searchRow->addWidget(Search);
    searchRow->addWidget(SearchAgain);
    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(ItemsTreeView, 1);
    treeColumn->addLayout(searchRow);

    ViewPort = new QLabel(this);
    ViewPort->setObjectName(QStringLiteral("ViewPort"));
    ViewPort->setFixedSize(135, 202);

    auto* create = MakeCatalogueButton("Create", "Create", this);
    auto* createAt = MakeCatalogueButton("CreateItemAt", "Create At", this);
    auto* createStack = MakeCatalogueButton("CreateStack", "Create Stack", this);
    // Each create command has its own amount box, so changing one amount leaves the other two as
    // they were.
    CreateAmount = new UpDownEdit(QStringLiteral("CreateAmount"), QStringLiteral("UpDown1"), 1, 10000,
                                  QStringLiteral("1"), this);
    CreateAtAmount = new UpDownEdit(QStringLiteral("CreateAtAmount"), QStringLiteral("UpDown2"), 1, 10000,
                                    QStringLiteral("1"), this);
    CreateStackAmount = new UpDownEdit(QStringLiteral("CreateStackAmount"), QStringLiteral("UpDown3"), 1, 10000,
                                       QStringLiteral("1"), this);
    CreateAmount->edit()->setToolTip(QStringLiteral("The amount of items to create."));
    CreateAtAmount->edit()->setToolTip(QStringLiteral("The amount of items to create."));
    CreateStackAmount->edit()->setToolTip(QStringLiteral("Amount of the stack of items to create."));
    auto* spawn = MakeCatalogueButton("SpawnItem", "Spawn Item", this);
    auto* expandAll = MakeCatalogueButton("ItemsExpandAll", "Expand All", this);
    auto* colapseAll = MakeCatalogueButton("ItemsColapseAll", "Colapse All", this);
    auto* alphaSort = MakeCatalogueButton("ItemsAlphaSort", "Alpha Sort", this);
    LoadITEMSTXT = MakeCatalogueButton("LoadITEMSTXT", "Load ITEMS.TXT", this);

    auto* commands = new QGridLayout;
    commands->addWidget(create, 0, 0);
    commands->addWidget(CreateAmount, 0, 1);
    commands->addWidget(createAt, 1, 0);
    commands->addWidget(CreateAtAmount, 1, 1);
    commands->addWidget(createStack, 2, 0);
    commands->addWidget(CreateStackAmount, 2, 1);
    commands->addWidget(spawn, 3, 0);
    commands->addWidget(expandAll, 4, 0);
    commands->addWidget(colapseAll, 4, 1);
    commands->addWidget(alphaSort, 5, 0);
    commands->addWidget(LoadITEMSTXT, 5, 1);
    // The empty row 6 takes all spare height, so the command rows stay packed at the top of the
    // grid.
    commands->setRowStretch(6, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(treeColumn, 1);
    // The picture keeps its fixed 135 by 202 size at the top. Only the tree column, with stretch
    // 1, grows with the window.
    layout->addWidget(ViewPort, 0, Qt::AlignTop);
    layout->addLayout(commands);

    connect(create, &QPushButton::clicked, this, &ItemCatalogueTab::CreateClick);
    connect(createAt, &QPushButton::clicked, this, &ItemCatalogueTab::CreateItemAtClick);
    connect(createStack, &QPushButton::clicked, this, &ItemCatalogueTab::CreateStackClick);
    connect(spawn, &QPushButton::clicked, this, &ItemCatalogueTab::SpawnItemClick);
    connect(expandAll, &QPushButton::clicked, this, &ItemCatalogueTab::ItemsExpandAllClick);
    connect(colapseAll, &QPushButton::clicked, this, &ItemCatalogueTab::ItemsColapseAllClick);
    connect(alphaSort, &QPushButton::clicked, this, &ItemCatalogueTab::ItemsAlphaSortClick);
    // The click discards the boolean that the load returns.
    connect(LoadITEMSTXT, &QPushButton::clicked, this, [this] { LoadITEMSTXTThing(); });
    connect(Search, &QPushButton::clicked, this, &ItemCatalogueTab::SearchClick);
    connect(SearchAgain, &QPushButton::clicked, this, &ItemCatalogueTab::SearchAgainClick);
}

// Resolves items.txt through the file locations, then hands the read to RunCatalogueLoad together
// with the model and the Load button. The lambda receives the progress sink and fills catalogue_
// from the file.
bool ItemCatalogueTab::LoadITEMSTXTThing() {
    const std::string path = files_.catalogueFile("items.txt");
    return RunCatalogueLoad(&form_, dialogs_, *model_, LoadITEMSTXT, [&](Progress& progress) {
        return ReadItemCatalogueFile(path, progress, catalogue_);
    });
}

void ItemCatalogueTab::ChooseNode(NodeId node) {
    const ItemNodeData* record = catalogue_.recordOf(node);
    if (!record) return;  // empty space or a group: the current item and the picture stay
    // The id is stored before it is checked, so an invalid id still stays current for the create
    // and spawn commands.
    form_.CurrentItemId = record->ItemId.str();
    const ItemNumber number = ItemNumberOf(form_.CurrentItemId);
    if (number.kind == ItemNumber::Kind::Invalid) {
        dialogs_.warning(kMessageTitle, number.error);
        return;
    }
    // Rendering happens only while Show Items is ticked. An id whose kind is not Number renders
    // picture 1.
    if (form_.setupTab()->ShowItems->isChecked())
        form_.RenderID(number.kind == ItemNumber::Kind::Number ? number.value : 1);
}

// ComposeCreate returns nothing on failure. If it filled error, that text is shown as a warning;
// if error is empty, nothing was chosen, and the status line says so instead of a dialog.
void ItemCatalogueTab::createCommand(CreateKind kind, const UpDownEdit* amount) {
    std::string error;
    // An amount typed with a thousands separator would reach the server as another number.
    const auto pieces =
        ComposeCreate(kind, form_.CurrentItemId, DeleteThousandSeparators(ToBytes(amount->edit()->text())), &error);
    if (!pieces) {
        if (!error.empty())
            dialogs_.warning(kMessageTitle, error);
        else
            form_.ShowStatus(QStringLiteral("Nothing typed: choose an item first."));
        return;
    }
    form_.SendAssembled(*pieces);
}

void ItemCatalogueTab::CreateClick() { createCommand(CreateKind::Create, CreateAmount); }
void ItemCatalogueTab::CreateItemAtClick() { createCommand(CreateKind::CreateAt, CreateAtAmount); }
void ItemCatalogueTab::CreateStackClick() { createCommand(CreateKind::CreateStack, CreateStackAmount); }
// Spawn sends whatever ComposeSpawnItem builds from the stored id, with no check made here.
void ItemCatalogueTab::SpawnItemClick() { form_.SendAssembled(ComposeSpawnItem(form_.CurrentItemId)); }

void ItemCatalogueTab::ItemsExpandAllClick() { ItemsTreeView->expandEveryNode(); }
void ItemCatalogueTab::ItemsColapseAllClick() { ItemsTreeView->collapseAll(); }
// Sorting goes through the model, so the view shows the new order without further calls.
void ItemCatalogueTab::ItemsAlphaSortClick() { model_->sortAll(); }

// Search and Search Again both pass the tree, the text and the node count. Only search_ keeps the
// position between calls, which ItemSearchPosition exposes.
void ItemCatalogueTab::SearchClick() {
    showSearchOutcome(search_.search(catalogue_.tree, ToBytes(SearchString->text()), catalogue_.nodeCount()));
}

void ItemCatalogueTab::SearchAgainClick() {
    showSearchOutcome(search_.searchAgain(catalogue_.tree, ToBytes(SearchString->text()), catalogue_.nodeCount()));
}

// A miss shows the outcome's message as information. A hit is first scrolled into view with
// showNode and then chosen, so the current item and picture update as if it had been clicked.
void ItemCatalogueTab::showSearchOutcome(const ItemSearch::Outcome& outcome) {
    if (!outcome.hit) {
        dialogs_.information(kMessageTitle, outcome.message);
        return;
    }
    ItemsTreeView->showNode(outcome.hit->node);
    ChooseNode(outcome.hit->node);
}

void ItemCatalogueTab::MakeSearchTheDefaultButtonOf(QWidget* page) {
    // A key press that a control has no use for travels up to the page: Enter then means Search.
    page->installEventFilter(this);
    // Search is only marked as the default button here; the Enter press itself reaches it through
    // eventFilter.
    Search->setDefault(true);
}

bool ItemCatalogueTab::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled; every other event goes to the base filter unchanged.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Return or Enter with no modifier other than the keypad flag is taken, because the
    // keypad's Enter key carries KeypadModifier. Any other key returns false and travels on.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // A focused button takes Enter for itself, as it would beside a default button.
    if (auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget()))
        button->click();
    else
        Search->click();
    // Returning true consumes Enter, so it goes no further up the widget chain.
    return true;
}

}  // namespace qmk
