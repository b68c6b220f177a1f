#pragma once
// The "Edit Accounts" tab: the account tree of the server's accounts.txt with the characters of pcs.txt
// under each account, the account's password and notes, new accounts, removal, search and the save.
// The editing rules live in core (AccountsEditor); this tab turns clicks into calls and shows results.
#include <QWidget>

#include "accounts/AccountsEditor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace qmk {

class SetupTab;
class TZYKForm;
class TreeModel;

class AccountsTab final : public QWidget {
public:
    // Registers the start-up load of the accounts (and of the characters when "Load PCS.TXT" is set).
    AccountsTab(TZYKForm& form, SetupTab& setup, Dialogs& dialogs);
    ~AccountsTab() override;

    void LoadAccountsClick();
    void LOADPCSTXTButtonClick();
    void NewAccountClick();
    void AddAccountClick();
    void CancelClick();
    void UpdateClick();
    void RemoveAccountClick();
    void SearchAccountsClick();
    void SearchAccountsAgainClick();
    void AlphaSortEditAccountsClick();
    void SaveAccountsClick();

    const AccountsEditor& editor() const { return editor_; }
    TreeModel* model() const { return model_; }

    QTreeView* AccountsTreeView;
    QLineEdit* AccountField;
    QLineEdit* PasswordField;
    QLineEdit* PlayerEmail;
    QLineEdit* PlayerIP;
    QLineEdit* AccountsSearchField;
    QCheckBox* SaveCharacters;
    QCheckBox* LockACCOUNTSTXT;
    QLabel* NumberOfAccounts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string serverFile(const char* relative) const;
    NodeId selectedNode() const;
    void select(NodeId node);
    void pickNode(NodeId node);
    void showFields(const AccountFields& fields, bool setMask);
    AccountFields typedFields(NodeId original) const;
    void syncControls();

    TZYKForm& form_;
    SetupTab& setup_;
    AccountsEditor editor_;
    TreeModel* model_;
};

}  // namespace qmk
