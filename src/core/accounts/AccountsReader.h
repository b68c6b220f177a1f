#pragma once
// Reads the server's accounts.txt into the account tree: one top-level node per account block, in file
// order. Keys are whole words in any case; values keep their inner blanks; lines are never cut.
#include <string>

#include "accounts/AccountRecords.h"
#include "ui/Progress.h"

namespace qmk {

// Fills an empty AccountsFile from the file's bytes.
void ParseAccounts(std::string bytes, AccountsFile& data, Progress& progress);

// Reads the file at path. A missing file gives no accounts (the server starts that way too) and
// returns true; a file that exists but cannot be read gives no accounts, marks data unreadable and
// returns false with the reason in *error.
bool ReadAccountsFile(const std::string& path, AccountsFile& data, Progress& progress, std::string* error);

}  // namespace qmk
