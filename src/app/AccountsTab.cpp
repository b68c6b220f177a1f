/*
 * Connects the account editor to Qt widgets. A tree view shows the editor's tree through a
 * TreeModel, and four line edits show the picked account. Each button calls an editor_ method, and
 * syncControls then enables or disables every control by asking editor_, finding each widget by
 * its object name. Text crosses between the widgets and the editor as UTF-8 bytes. The load
 * actions hide the view, report progress in a LoadingWindow and reset the model after the editor
 * rebuilds the tree.
 */
#include "AccountsTab.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <map>

#include "LoadingWindow.h"
#include "SetupTab.h"
#include "TreeModel.h"
#include "ZYKForm.h"
#include "files/PathText.h"

namespace qmk {

namespace {

// The server reads accounts.txt as UTF-8: the fields show and take UTF-8.
QString FromUtf8(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A field the user left as it was shown gives back the record's bytes, even where they were not valid
// UTF-8 and showed as replacement characters; a changed field gives its text as UTF-8.
std::string FieldBytes(const QLineEdit* edit, const std::string& shown) {
    if (edit->text() == FromUtf8(shown)) return shown;
    return edit->text().toUtf8().toStdString();
}

// Lets the editor add and remove nodes through the model rather than on the tree directly, so the
// view is told of each change as it happens.
class ModelTreeEdits final : public TreeEdits {
public:
    explicit ModelTreeEdits(TreeModel& model) : model_(model) {}
    NodeId addNode(NodeId parent, std::string text, std::int32_t record) override {
        return model_.addNode(parent, std::move(text), record);
    }
    void removeNode(NodeId node) override { model_.removeNode(node); }

private:
    TreeModel& model_;
};

// syncControls finds widgets by this object name, so a control built without Named is never
// enabled or disabled by the editor's state.
template <typename W>
W* Named(W* widget, AccountsControl control) {
    widget->setObjectName(QString::fromLatin1(ControlName(control)));
    return widget;
}

QPushButton* Button(const char* caption, AccountsControl control) {
    return Named(new QPushButton(QString::fromLatin1(caption)), control);
}

}  // namespace

AccountsTab::AccountsTab(TZYKForm& form, SetupTab& setup, Dialogs& dialogs)
    : form_(form), setup_(setup), editor_(dialogs) {
    using C = AccountsControl;
    // The model works on the editor's own tree, so anything the editor loads or merges shows up
    // here after model_->reset().
    model_ = new TreeModel(editor_.data().tree, this);
    model_->setUtf8Texts(true);  // the server's files are UTF-8
    AccountsTreeView = Named(new QTreeView, C::AccountsTreeView);
    AccountsTreeView->setModel(model_);
    AccountsTreeView->setHeaderHidden(true);
    AccountsTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter catches key releases, so moving through the tree with the keyboard updates the
    // fields the same way a mouse press does.
    AccountsTreeView->installEventFilter(this);
    connect(AccountsTreeView, &QTreeView::pressed, this, [this](const QModelIndex& index) {
        pickNode(model_->nodeOf(index));
    });

    auto edit = [](AccountsControl control) { return Named(new QLineEdit, control); };
    AccountField = edit(C::AccountField);
    PasswordField = edit(C::PasswordField);
    PlayerEmail = edit(C::PlayerEmail);
    PlayerIP = edit(C::PlayerIP);
    AccountsSearchField = edit(C::AccountsSearchField);
    SaveCharacters = Named(new QCheckBox(QStringLiteral("Save characters to accounts.txt")), C::SaveCharacters);
    LockACCOUNTSTXT = Named(new QCheckBox(QStringLiteral("Lock ACCOUNTS.TXT file")), C::LockACCOUNTSTXT);
    NumberOfAccounts = new QLabel(QStringLiteral("0"));
    NumberOfAccounts->setObjectName(QStringLiteral("NumberOfAccounts"));

    // Each row ties a caption to its control name and its click handler, so a single loop creates,
    // names and connects every editor button.
    struct ButtonRow {
        const char* caption;
        AccountsControl control;
        void (AccountsTab::*handler)();
    };
    const ButtonRow buttons[] = {
        {"Load ACCOUNTS.TXT", C::LoadAccounts, &AccountsTab::LoadAccountsClick},
        {"Load PCS.TXT", C::LOADPCSTXTButton, &AccountsTab::LOADPCSTXTButtonClick},
        {"New Account", C::NewAccount, &AccountsTab::NewAccountClick},
        {"Add", C::AddAccount, &AccountsTab::AddAccountClick},
        {"Cancel", C::Cancel, &AccountsTab::CancelClick},
        {"Update", C::Update, &AccountsTab::UpdateClick},
        {"Remove Account", C::RemoveAccount, &AccountsTab::RemoveAccountClick},
        {"Alpha Sort", C::AlphaSortEditAccounts, &AccountsTab::AlphaSortEditAccountsClick},
        {"Search", C::SearchAccounts, &AccountsTab::SearchAccountsClick},
        {"Search Again", C::SearchAccountsAgain, &AccountsTab::SearchAccountsAgainClick},
        {"Save", C::SaveAccounts, &AccountsTab::SaveAccountsClick},
    };
    // The buttons are kept by control so the grid below can place them by control rather than by
    // their order in the table.
    std::map<AccountsControl, QPushButton*> made;
    for (const ButtonRow& row : buttons) {
        QPushButton* button = Button(row.caption, row.control);
        connect(button, &QPushButton::clicked, this, row.handler);
        made[row.control] = button;
    }
    // Expand and Collapse act on the view alone and never go through the editor.
    QPushButton* expand = Button("Expand All", C::ExpandAllAccounts);
    connect(expand, &QPushButton::clicked, AccountsTreeView, &QTreeView::expandAll);
    QPushButton* collapse = Button("Collapse All", C::CollapseAllAccounts);
    connect(collapse, &QPushButton::clicked, AccountsTreeView, &QTreeView::collapseAll);

    auto* fields = new QGridLayout;
    int row = 0;
    // Each row puts a caption in column 0 and a field spanning columns 1 to 3.
    for (auto [caption, widget] : {std::pair{"Account", AccountField}, std::pair{"Password", PasswordField},
                                   std::pair{"E-mail", PlayerEmail}, std::pair{"IP", PlayerIP}}) {
        fields->addWidget(new QLabel(QString::fromLatin1(caption)), row, 0);
        fields->addWidget(widget, row++, 1, 1, 3);
    }
    fields->addWidget(made[C::NewAccount], row, 0);
    fields->addWidget(made[C::AddAccount], row, 1);
    fields->addWidget(made[C::Cancel], row, 2);
    fields->addWidget(made[C::Update], row++, 3);
    fields->addWidget(made[C::RemoveAccount], row, 0);
    fields->addWidget(made[C::AlphaSortEditAccounts], row, 1);
    fields->addWidget(expand, row, 2);
    fields->addWidget(collapse, row++, 3);
    fields->addWidget(AccountsSearchField, row, 0, 1, 2);
    fields->addWidget(made[C::SearchAccounts], row, 2);
    fields->addWidget(made[C::SearchAccountsAgain], row++, 3);
    fields->addWidget(made[C::LoadAccounts], row, 0);
    fields->addWidget(made[C::LOADPCSTXTButton], row, 1);
    fields->addWidget(made[C::SaveAccounts], row++, 2);
    fields->addWidget(SaveCharacters, row, 0, 1, 2);
    fields->addWidget(LockACCOUNTSTXT, row++, 2, 1, 2);
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(QStringLiteral("Total Accounts: ")));
    total->addWidget(NumberOfAccounts, 1);
    fields->addLayout(total, row++, 0, 1, 4);
    // The stretch on the empty last row pushes all the controls to the top of the tab.
    fields->setRowStretch(row, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(AccountsTreeView, 1);
    layout->addLayout(fields, 1);

    // This sets the controls' enabled state before anything is loaded.
    syncControls();
    // At startup the accounts load first, and pcs.txt is merged only when the setup tab asks for
    // it; the loader returns true whatever either load did.
    form_.RegisterStartupLoader("LoadACCOUNTSTXT", [this] {
        LoadAccountsClick();
        if (setup_.LoadPCSTXT->isChecked()) LOADPCSTXTButtonClick();
        return true;
    });
}

AccountsTab::~AccountsTab() = default;

std::string AccountsTab::serverFile(const char* relative) const {
    // The relative part starts with a slash, so a directory field of /srv/server gives
    // /srv/server/data/accounts.txt.
    return PathFromQString(setup_.POLServerDirectory->text()) + relative;
}

NodeId AccountsTab::selectedNode() const {
    const QModelIndex current = AccountsTreeView->currentIndex();
    // kNoNode means no current item, which the editor calls receive as is.
    return current.isValid() ? model_->nodeOf(current) : kNoNode;
}

void AccountsTab::select(NodeId node) {
    // Ignoring kNoNode keeps the current selection when a search finds nothing.
    if (node == kNoNode) return;
    AccountsTreeView->setCurrentIndex(model_->indexOf(node));
    AccountsTreeView->setFocus();
}

void AccountsTab::syncControls() {
    for (int i = 0; i < kAccountsControlCount; ++i) {
        const auto control = static_cast<AccountsControl>(i);
        // A control with no widget of its name is skipped.
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(ControlName(control))))
            widget->setEnabled(editor_.enabled(control));
    }
    NumberOfAccounts->setText(QString::number(editor_.totalAccounts()));
}

void AccountsTab::showFields(const AccountFields& fields, bool setMask) {
    AccountField->setText(FromUtf8(fields.name));
    PlayerEmail->setText(FromUtf8(fields.email));
    PlayerIP->setText(FromUtf8(fields.ip));
    // Only a pick reapplies the Display Passwords choice; clearing or adding keeps the echo mode
    // already in force.
    if (setMask)
        PasswordField->setEchoMode(setup_.DisplayPasswords->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
    PasswordField->setText(FromUtf8(fields.password));
}

AccountFields AccountsTab::typedFields(NodeId original) const {
    // Each field is compared with what fieldsOf gives for original, so a field the user left
    // untouched returns the stored bytes unchanged.
    const AccountFields shown = editor_.fieldsOf(original);
    return {FieldBytes(AccountField, shown.name), FieldBytes(PasswordField, shown.password),
            FieldBytes(PlayerEmail, shown.email), FieldBytes(PlayerIP, shown.ip)};
}

void AccountsTab::pickNode(NodeId node) {
    // The fields change only when pick returns some. Controls are synced either way, because the
    // pick can change which actions apply.
    if (const auto fields = editor_.pick(node)) showFields(*fields, true);
    syncControls();
}

bool AccountsTab::eventFilter(QObject* watched, QEvent* event) {
    // KeyRelease comes after the view has moved its current index, so selectedNode is already the
    // node the key moved to.
    if (watched == AccountsTreeView && event->type() == QEvent::KeyRelease) pickNode(selectedNode());
    return QWidget::eventFilter(watched, event);
}

void AccountsTab::LoadAccountsClick() {
    // A second load still goes through the editor so that it can refuse with its own message.
    // NoProgress avoids opening a window, and the view is neither hidden nor reset.
    if (editor_.accountsLoaded()) {
        NoProgress none;  // refused with its message: the tree and its view stay as they are
        editor_.loadAccounts(serverFile("/data/accounts.txt"), none);
        return;
    }
    auto* window = new LoadingWindow(&form_);
    // The view is hidden while the editor rebuilds the tree, and the model is reset before the
    // view is shown again.
    AccountsTreeView->hide();
    const NodeId select = editor_.loadAccounts(serverFile("/data/accounts.txt"), *window);
    window->release();
    model_->reset();
    AccountsTreeView->show();
    this->select(select);
    syncControls();
}

void AccountsTab::LOADPCSTXTButtonClick() {
    auto* window = new LoadingWindow(&form_);
    AccountsTreeView->hide();
    const bool merged = editor_.loadCharacters(serverFile("/data/pcs.txt"), *window);
    window->release();
    if (merged) {
        model_->reset();
        // nodeAt(0) is the first node, or kNoNode when the merge left the tree empty; both select
        // and the check below handle that case.
        const NodeId first = editor_.data().tree.nodeAt(0);
        select(first);
        // The first account's fields, as a pick shows them; "Remove Account" waits for the user's pick.
        if (first != kNoNode) showFields(editor_.fieldsOf(first), true);
    }
    AccountsTreeView->show();
    syncControls();
}

void AccountsTab::NewAccountClick() {
    editor_.newAccount();
    showFields({}, false);
    syncControls();
}

void AccountsTab::AddAccountClick() {
    ModelTreeEdits edits(*model_);
    // The fields are cleared only when the add succeeds, so a refused entry stays in place to be
    // corrected.
    if (editor_.add(typedFields(kNoNode), edits)) showFields({}, false);
    syncControls();
}

void AccountsTab::CancelClick() {
    editor_.cancel();
    showFields({}, false);
    syncControls();
}

void AccountsTab::UpdateClick() {
    const NodeId node = selectedNode();
    // With nothing selected or nothing changed, update returns false and only the status line
    // reports it.
    if (!editor_.update(node, typedFields(node))) {
        form_.ShowStatus(QStringLiteral("Nothing changed: choose an account first."));
        return;
    }
    form_.ShowStatus(QStringLiteral("Account %1 updated; Save writes it to accounts.txt.")
                         .arg(QString::fromStdString(editor_.data().tree.text(node))));
}

void AccountsTab::RemoveAccountClick() {
    ModelTreeEdits edits(*model_);
    if (!editor_.remove(selectedNode(), edits)) return;
    // The fields follow the node the view selects in its place: empty unless that is an account.
    const NodeId now = selectedNode();
    const auto fields = editor_.pick(now);
    showFields(fields.value_or(AccountFields{}), false);
    syncControls();
}

void AccountsTab::SearchAccountsClick() {
    // The search text is sent as UTF-8, the same encoding as the tree's texts.
    select(editor_.search(AccountsSearchField->text().toUtf8().toStdString()));
}

void AccountsTab::SearchAccountsAgainClick() {
    select(editor_.searchAgain(AccountsSearchField->text().toUtf8().toStdString()));
}

// The sort runs through the model so the view reorders along with the tree.
void AccountsTab::AlphaSortEditAccountsClick() { model_->sortAll(); }

void AccountsTab::SaveAccountsClick() {
    auto* window = new LoadingWindow(&form_);
    // The checkbox decides whether the characters are written into accounts.txt together with the
    // accounts.
    editor_.save(serverFile("/data/accounts.txt"), SaveCharacters->isChecked(), *window);
    window->release();
}

}  // namespace qmk
