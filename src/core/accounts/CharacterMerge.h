#pragma once
// Hangs the characters of the server's pcs.txt under their accounts. Accounts are found through a map
// built once (the first top-level node with the name wins, names compared without regard to letter
// case), so the merge stays linear on a shard with a hundred thousand characters.
#include <string>
#include <vector>

#include "accounts/AccountRecords.h"
#include "ui/Progress.h"

namespace qmk {

class StreamLineReader;

// Every character block of the file, in file order ("Account" and "Name" of each).
std::vector<CharacterRecord> ParseCharacters(StreamLineReader& reader);
std::vector<CharacterRecord> ParseCharacters(std::string bytes);

struct MergeResult {
    std::size_t attached = 0;
    std::size_t skipped = 0;                      // their account is not in the tree
    std::vector<std::string> firstSkippedAccounts;  // a few distinct names, for the message
    bool moreSkippedAccounts = false;               // other names were not kept
};

// Attaches each character after the last child of its account, in the order given.
MergeResult MergeCharacters(AccountsFile& data, std::vector<CharacterRecord> characters, Progress& progress);

// What the user is told about skipped characters; empty when none were skipped.
std::string SkippedCharactersMessage(const MergeResult& result);

}  // namespace qmk
