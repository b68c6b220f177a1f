#pragma once
// What the account subcommands share: POLDIR and its flags, the read of accounts.txt and the merge of
// pcs.txt through the editor's own code.
#include <ostream>
#include <string>

#include "Subcommands.h"
#include "accounts/AccountRecords.h"
#include "accounts/CharacterMerge.h"

namespace qmk::cli {

struct AccountsOnDisk {
    std::string accountsPath;
    AccountsFile data;
    MergeResult merge;
    bool merged = false;  // --with-characters
    bool saveCharacters = false;
};

// Reads POLDIR/data/accounts.txt, and merges POLDIR/data/pcs.txt with --with-characters. Any other flag
// (--save-characters too, unless allowed) is a usage error. Returns an exit code.
int LoadAccountsForCli(const Arguments& args, bool allowSaveCharacters, AccountsOnDisk& accounts,
                       std::ostream& err);

}  // namespace qmk::cli
