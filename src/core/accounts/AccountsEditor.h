#pragma once
// The account editor without its window: the modes (A before the read, B accounts read, C characters
// merged, N a new account being entered), which control is enabled in each, and what every button does
// to the tree and its records. The tab only turns clicks into these calls and shows the results.
#include <optional>
#include <string>

#include "accounts/AccountRecords.h"
#include "accounts/AccountsWriter.h"
#include "accounts/CharacterMerge.h"
#include "accounts/TreeEdits.h"
#include "ui/Dialogs.h"
#include "ui/Progress.h"

namespace qmk {

enum class AccountsMode { BeforeRead, AccountsRead, CharactersMerged, NewAccount };

// The tab's controls whose enabled state depends on the mode; ControlName gives each one's object name.
enum class AccountsControl {
    AccountsTreeView, LoadAccounts, LOADPCSTXTButton, NewAccount, RemoveAccount, AlphaSortEditAccounts,
    ExpandAllAccounts, CollapseAllAccounts, SaveAccounts, SaveCharacters, LockACCOUNTSTXT,
    AccountsSearchField, SearchAccounts, SearchAccountsAgain, AccountField, PasswordField, PlayerEmail,
    PlayerIP, AddAccount, Cancel, Update
};
inline constexpr int kAccountsControlCount = static_cast<int>(AccountsControl::Update) + 1;
const char* ControlName(AccountsControl control);

// The four edit fields, as UTF-8 bytes.
struct AccountFields {
    std::string name, password, email, ip;
    bool operator==(const AccountFields&) const = default;
};

class AccountsEditor {
public:
    explicit AccountsEditor(Dialogs& dialogs) : dialogs_(dialogs) {}

    AccountsFile& data() { return data_; }
    const AccountsFile& data() const { return data_; }
    AccountsMode mode() const { return mode_; }
    bool enabled(AccountsControl control) const;
    bool accountsLoaded() const { return accountsLoaded_; }
    bool charactersLoaded() const { return charactersLoaded_; }
    // "Total Accounts": the accounts in the tree now, following adds and removes.
    int totalAccounts() const;

    // Reads accounts.txt; refused with a message when it was read before. The tree is filled directly:
    // the caller tells its view afterwards. Returns the node to select after the read (kNoNode for none).
    NodeId loadAccounts(const std::string& path, Progress& progress);
    // Merges pcs.txt; refused with a message before the accounts or when done before. Returns false when
    // nothing was merged.
    bool loadCharacters(const std::string& path, Progress& progress);

    // A node was picked in the tree. The fields to show: empty for a character node; std::nullopt when
    // nothing changes (no node, or a node without a record).
    std::optional<AccountFields> pick(NodeId node);
    // The fields of a node without picking it (after a remove): empty unless it is an account.
    AccountFields fieldsOf(NodeId node) const;

    void newAccount();
    // False when refused (the messages have been shown); true when added and the mode left.
    bool add(const AccountFields& typed, TreeEdits& edits);
    void cancel();
    // Stores password, e-mail and IP into the selected account; nothing for a character or no node.
    bool update(NodeId selected, const AccountFields& typed);
    // Removes the selected account with its characters; nothing for a character node or no node.
    bool remove(NodeId selected, TreeEdits& edits);

    // The node to select, or kNoNode when there is no hit (the message has been shown).
    NodeId search(std::string_view text);
    NodeId searchAgain(std::string_view text);
    std::size_t searchPosition() const { return searchPosition_; }

    // Writes accounts.txt; every outcome is shown to the user ("Done.", the refusal, the reason of a
    // failure). The file is complete and closed before "Done." is shown.
    SaveResult save(const std::string& path, bool saveCharacters, Progress& progress);

private:
    void leaveNewAccount();
    void message(const std::string& text) { dialogs_.information("Edit Accounts", text); }
    void warning(const std::string& text) { dialogs_.warning("Edit Accounts", text); }

    Dialogs& dialogs_;
    AccountsFile data_;
    AccountsMode mode_ = AccountsMode::BeforeRead;
    bool accountsLoaded_ = false;
    bool charactersLoaded_ = false;
    bool saveCharactersUnlocked_ = false;  // in mode B: after the first Add or Cancel
    bool removeEnabled_ = false;
    std::size_t searchPosition_ = 0;
};

}  // namespace qmk
