#pragma once
// Writes the account tree back as the server's accounts.txt. An account read from the file gets its
// block back line for line; only the values edited in the tool change, and the tool's own notes (e-mail,
// IP, characters) are replaced, never doubled. Accounts follow the tree's order.
#include <string>

#include "accounts/AccountRecords.h"
#include "ui/Progress.h"

namespace qmk {

struct WriteOptions {
    // Replace each account's character notes with its first five characters in the tree.
    bool characterLines = false;
};

// The file's new bytes. progress steps once per node of the tree.
std::string RenderAccountsFile(const AccountsFile& data, const WriteOptions& options, Progress& progress);

struct SaveResult {
    enum class Kind { Saved, ChangedOnDisk, Failed };
    Kind kind = Kind::Failed;
    std::string error;  // why a save failed
};

// The copy of the previous file that every save leaves beside it.
std::string AccountsBackupPath(const std::string& path);

// Refuses when the file on disk is not the one that was read (data.fingerprint); otherwise keeps a copy
// of it beside it, writes the new file whole through a temporary file (a crash or a full disk never
// leaves half a file; the file keeps its permissions) and renews data.fingerprint.
SaveResult SaveAccountsFile(const std::string& path, AccountsFile& data, const WriteOptions& options,
                            Progress& progress);

}  // namespace qmk
