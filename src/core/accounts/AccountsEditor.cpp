/*
 * Implements the account editor's rules without a window. The mode moves from BeforeRead to
 * AccountsRead to CharactersMerged, and NewAccount is entered from either read mode and left by
 * add or cancel. data_ holds the tree and the account and character vectors its records index. add
 * and remove change the tree only through the caller's TreeEdits. Every refusal and outcome is
 * shown through the injected Dialogs under the title Edit Accounts. remove depends on
 * removeEnabled_, which only pick sets true, so a pick must come before a remove.
 */
#include "accounts/AccountsEditor.h"

#include "accounts/AccountsReader.h"
#include "text/StreamLineReader.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

namespace qmk {

namespace {

using C = AccountsControl;
using M = AccountsMode;

// Trims both ends and upper-cases ASCII, so "  bob " and "BOB" compare equal in duplicate checks
// and searches.
std::string Folded(std::string_view text) { return ToUpperAscii(TrimBoth(text)); }

// A typed value goes into one line of the file: a line break in it would let the value write lines of
// its own into the account (a command level, say), and byte 26 would end the file for the tool's reader.
std::string Typed(std::string_view text) {
    std::string value;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\x1a') value += c;
    // Blanks around it go, as the tool has always trimmed; a NUL inside is kept like any other byte.
    const std::size_t first = value.find_first_not_of(' ');
    // A value made only of blanks and dropped bytes becomes empty.
    if (first == std::string::npos) return {};
    // Only blanks are trimmed, not tabs: "  bob \n" loses its line break, then first is 2 and the
    // last non-blank is 4, giving substr(2, 3), "bob".
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char* ControlName(AccountsControl control) {
    static constexpr const char* kNames[kAccountsControlCount] = {
        "AccountsTreeView", "LoadAccounts",        "LOADPCSTXTButton",    "NewAccount",    "RemoveAccount",
        "AlphaSortEditAccounts", "ExpandAllAccounts", "CollapseAllAccounts", "SaveAccounts", "SaveCharacters",
        "LockACCOUNTSTXT",  "AccountsSearchField", "SearchAccounts",      "SearchAccountsAgain",
        "AccountField",     "PasswordField",       "PlayerEmail",         "PlayerIP",      "AddAccount",
        "Cancel",           "Update"};
    // kNames must list the names in the enum's order, since the enum's value is the index.
    return kNames[static_cast<int>(control)];
}

bool AccountsEditor::enabled(AccountsControl control) const {
    // Exactly one of a, b, c and n is true, one per mode; LockACCOUNTSTXT is disabled in every
    // mode.
    const bool a = mode_ == M::BeforeRead, b = mode_ == M::AccountsRead, c = mode_ == M::CharactersMerged,
               n = mode_ == M::NewAccount;
    switch (control) {
        case C::AccountsTreeView: return !n;
        case C::LoadAccounts: return a;
        case C::LOADPCSTXTButton: return b;
        case C::NewAccount: return b || c;
        case C::RemoveAccount: return c && removeEnabled_;
        case C::AlphaSortEditAccounts: return b || c;
        case C::ExpandAllAccounts:
        case C::CollapseAllAccounts: return c;
        case C::SaveAccounts: return b || c;
        // In mode B Save Characters waits for saveCharactersUnlocked_, which the first add or
        // cancel sets; in mode C it is always on.
        case C::SaveCharacters: return c || (b && saveCharactersUnlocked_);
        case C::LockACCOUNTSTXT: return false;
        case C::AccountsSearchField: return !n;
        case C::SearchAccounts:
        case C::SearchAccountsAgain: return b || c;
        case C::AccountField: return n;
        case C::PasswordField:
        case C::PlayerEmail:
        case C::PlayerIP: return !a;
        case C::AddAccount:
        case C::Cancel: return n;
        case C::Update: return !a;
    }
    return false;
}

int AccountsEditor::totalAccounts() const {
    return static_cast<int>(data_.tree.children(Tree::kRoot).size());
}

NodeId AccountsEditor::loadAccounts(const std::string& path, Progress& progress) {
    if (accountsLoaded_) {
        message("ACCOUNTS.TXT already loaded.  You will need to restart Qmk to reload this file.");
        return kNoNode;
    }
    std::string error;
    // A failed read is only a warning: the editor still counts as loaded and moves to mode B, so a
    // second read in this session is refused.
    if (!ReadAccountsFile(path, data_, progress, &error))
        warning("ACCOUNTS.TXT could not be read: " + error +
                "\n\nNo accounts are shown, and the editor will not save over the file.");
    accountsLoaded_ = true;
    mode_ = M::AccountsRead;
    // The second node, as the tool has always selected; the first when there is only one.
    NodeId select = data_.tree.nodeAt(1);
    // nodeAt(0) may itself be kNoNode for an empty tree, and that is then returned.
    if (select == kNoNode) select = data_.tree.nodeAt(0);
    return select;
}

bool AccountsEditor::loadCharacters(const std::string& path, Progress& progress) {
    if (charactersLoaded_) {
        message("PCS.TXT already loaded.  You will need to restart Qmk to reload this file.");
        return false;
    }
    if (!accountsLoaded_) {
        message("PCS.TXT can not be loaded until ACCOUNTS.TXT is loaded.");
        return false;
    }
    std::string error;
    auto reader = StreamLineReader::open(path, &error);
    if (!reader) {
        warning("PCS.TXT could not be read: " + error);
        return false;
    }
    std::vector<CharacterRecord> characters = ParseCharacters(*reader);
    // A read error is only known after parsing; returning here leaves charactersLoaded_ false, so
    // the merge can be tried again.
    if (!reader->error().empty()) {
        warning("PCS.TXT could not be read: " + reader->error());
        return false;
    }
    const MergeResult result = MergeCharacters(data_, std::move(characters), progress);
    charactersLoaded_ = true;
    // Only B moves to C; called in mode N, the mode stays, and leaveNewAccount later chooses C
    // because charactersLoaded_ is now set.
    if (mode_ == M::AccountsRead) mode_ = M::CharactersMerged;
    if (const std::string skipped = SkippedCharactersMessage(result); !skipped.empty()) message(skipped);
    return true;
}

AccountFields AccountsEditor::fieldsOf(NodeId node) const {
    if (node == kNoNode || !data_.tree.isLive(node) || !data_.isAccount(node)) return {};
    const AccountRecord& r = data_.accounts[static_cast<std::size_t>(data_.tree.record(node))];
    return {r.Name, r.Password, r.Email, r.IP};
}

std::optional<AccountFields> AccountsEditor::pick(NodeId node) {
    if (node == kNoNode || !data_.tree.isLive(node) || !data_.tree.hasRecord(node)) return std::nullopt;
    // A character is never removed from here: removing it would leave its account looking removable
    // while the server still has the character.
    removeEnabled_ = data_.isAccount(node) && charactersLoaded_ && data_.tree.children(node).empty();
    return fieldsOf(node);
}

void AccountsEditor::newAccount() {
    if (mode_ != M::AccountsRead && mode_ != M::CharactersMerged) return;
    mode_ = M::NewAccount;
}

void AccountsEditor::leaveNewAccount() {
    mode_ = charactersLoaded_ ? M::CharactersMerged : M::AccountsRead;
    removeEnabled_ = false;
    // Leaving N by add or cancel unlocks Save Characters for mode B and clears Remove until the
    // next pick.
    saveCharactersUnlocked_ = true;
}

bool AccountsEditor::add(const AccountFields& typed, TreeEdits& edits) {
    if (mode_ != M::NewAccount) return false;
    const std::string name = Typed(typed.name);
    const std::string wanted = ToUpperAscii(name);
    bool refused = false;
    // The name is checked against every record in the tree, account and character names alike,
    // with both sides folded; the walk goes on after a hit.
    data_.tree.walk([&](NodeId node) {
        if (!data_.tree.hasRecord(node)) return true;
        const auto index = static_cast<std::size_t>(data_.tree.record(node));
        const std::string& first =
            data_.isAccount(node) ? data_.accounts[index].Name : data_.characters[index].CharacterName;
        if (Folded(first) == wanted) {
            message("Duplicate Account.  Not adding.");
            refused = true;
        }
        return true;
    });
    if (name.empty()) {
        message("Blank Account.  Not adding.");
        refused = true;
    }
    if (refused) return false;
    AccountRecord record;
    record.Name = name;
    record.Password = Typed(typed.password);
    record.Email = Typed(typed.email);
    record.IP = Typed(typed.ip);
    // The new record's index is the vector's old size: with three records it is 3. Nothing here
    // erases from data_.accounts, so indices already held by tree nodes stay valid.
    const auto index = static_cast<std::int32_t>(data_.accounts.size());
    data_.accounts.push_back(std::move(record));
    edits.addNode(Tree::kRoot, name, index);
    leaveNewAccount();
    return true;
}

void AccountsEditor::cancel() {
    if (mode_ == M::NewAccount) leaveNewAccount();
}

bool AccountsEditor::update(NodeId selected, const AccountFields& typed) {
    if (mode_ == M::BeforeRead || selected == kNoNode || !data_.tree.isLive(selected) || !data_.isAccount(selected))
        return false;
    AccountRecord& r = data_.accounts[static_cast<std::size_t>(data_.tree.record(selected))];
    // The name is never changed here: only password, e-mail and IP are replaced, each cleaned by
    // Typed.
    r.Password = Typed(typed.password);
    r.Email = Typed(typed.email);
    r.IP = Typed(typed.ip);
    return true;
}

bool AccountsEditor::remove(NodeId selected, TreeEdits& edits) {
    // Needs mode C and a last pick that allowed removing, and the node must still be an account
    // with no children; an account with characters under it is refused.
    if (!enabled(C::RemoveAccount) || selected == kNoNode || !data_.tree.isLive(selected) ||
        !data_.isAccount(selected) || !data_.tree.children(selected).empty())
        return false;
    edits.removeNode(selected);
    return true;
}

NodeId AccountsEditor::search(std::string_view text) {
    const std::string key = Folded(text);
    const std::vector<NodeId> order = data_.tree.inTreeOrder();
    // An empty key skips the loop, shows "Not found." and resets the position; a hit is a
    // case-insensitive substring anywhere in the node text, taken in tree order.
    for (std::size_t i = 0; i < order.size() && !key.empty(); ++i) {
        if (Folded(data_.tree.text(order[i])).find(key) == std::string::npos) continue;
        searchPosition_ = i;
        return order[i];
    }
    message("Not found.");
    searchPosition_ = 0;
    return kNoNode;
}

NodeId AccountsEditor::searchAgain(std::string_view text) {
    const std::string key = Folded(text);
    const std::vector<NodeId> order = data_.tree.inTreeOrder();
    // Starts after the last hit: with five nodes and position 2, nodes 3 and 4 are tried. The
    // final node always brings "No more matches.", even when it is itself the hit, which is then
    // still returned.
    for (std::size_t i = searchPosition_ + 1; i < order.size(); ++i) {
        const bool hit = !key.empty() && Folded(data_.tree.text(order[i])).find(key) != std::string::npos;
        const bool last = i + 1 == order.size();
        if (hit) searchPosition_ = i;
        if (last) message("No more matches.");
        if (hit) return order[i];
        if (last) return kNoNode;
    }
    message("No more matches.");
    return kNoNode;
}

SaveResult AccountsEditor::save(const std::string& path, bool saveCharacters, Progress& progress) {
    // Disabled in modes A and N: returns a default SaveResult without writing or showing anything.
    if (!enabled(C::SaveAccounts)) return {};
    WriteOptions options;
    // Before a merge no account has characters in the tree: the notes already in the file stay.
    options.characterLines = saveCharacters && charactersLoaded_;
    const SaveResult result = SaveAccountsFile(path, data_, options, progress);
    switch (result.kind) {
        case SaveResult::Kind::Saved: message("Done."); break;
        case SaveResult::Kind::ChangedOnDisk:
            message("ACCOUNTS.TXT has been modified since being loaded into Qmk.  It is HIGHLY dangerous to save "
                    "over the current file.  Not saving.");
            break;
        case SaveResult::Kind::Failed:
            warning("ACCOUNTS.TXT was not saved: " + result.error + "\n\nThe file on disk is as it was.");
            break;
    }
    return result;
}

}  // namespace qmk
