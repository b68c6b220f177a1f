// The character reader and merge on arbitrary bytes: the first half of the input is the account file,
// the rest the character file. Every character is either attached under an account of its name or
// counted as skipped, and nothing lands anywhere else.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "accounts/AccountsReader.h"
#include "accounts/CharacterMerge.h"
#include "text/TextHelpers.h"
#include "text/Trim.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t half = size / 2;
    qmk::AccountsFile accounts;
    qmk::NoProgress progress;
    qmk::ParseAccounts(bytes.substr(0, half), accounts, progress);
    const std::size_t accountNodes = accounts.tree.size();
    auto characters = qmk::ParseCharacters(bytes.substr(half));
    const std::size_t read = characters.size();
    const qmk::MergeResult result = qmk::MergeCharacters(accounts, std::move(characters), progress);
    if (result.attached + result.skipped != read) std::abort();
    if (accounts.tree.size() != accountNodes + result.attached) std::abort();
    const qmk::Tree& tree = accounts.tree;
    for (qmk::NodeId account : tree.children(qmk::Tree::kRoot)) {
        for (qmk::NodeId c : tree.children(account)) {
            const auto& record = accounts.characters[static_cast<std::size_t>(tree.record(c))];
            if (qmk::ToUpperAscii(qmk::TrimBoth(record.AccountName)) != qmk::ToUpperAscii(qmk::TrimBoth(tree.text(account))))
                std::abort();
            if (!tree.children(c).empty()) std::abort();
        }
    }
    return 0;
}
