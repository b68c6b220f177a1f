#pragma once
// The records under the account tree's nodes, and everything read from the account file that a save
// must give back: an account block keeps every line the editor does not edit, whole and in its order.
#include <string>
#include <vector>

#include "accounts/FileFingerprint.h"
#include "tree/Tree.h"

namespace qmk {

// One per account node (top level). Values are UTF-8 bytes, whole: the editor never cuts a value.
struct AccountRecord {
    std::string Name;
    std::string Password;
    std::string Email;
    std::string IP;

    // The block exactly as the file held it, from its header line through the lines that follow its
    // closing brace up to the next header, line ends included. Empty for an account added in the editor.
    std::string block;
    // The values the block holds, to tell an edited value from an untouched one.
    std::string filePassword;
    std::string fileEmail;
    std::string fileIP;

    bool fromFile() const { return !block.empty(); }
};

// One per character node (below an account).
struct CharacterRecord {
    std::string CharacterName;
    std::string AccountName;  // as written in the character file
};

// The account tree with its records and what lies outside the account blocks.
struct AccountsFile {
    Tree tree;
    std::vector<AccountRecord> accounts;      // indexed by the records of top-level nodes
    std::vector<CharacterRecord> characters;  // indexed by the records of character nodes
    std::string prologue;                     // the lines before the first account, as they were
    std::string epilogue;                     // from the end-of-file byte 26 on, as it was
    std::string lineEnd = "\r\n";             // for lines the tool writes: the file's own line end
    int headersRead = 0;
    FileFingerprint fingerprint;
    bool unreadable = false;  // the file existed but could not be read: a save must not replace it

    bool isAccount(NodeId node) const { return tree.parent(node) == Tree::kRoot && tree.hasRecord(node); }
    bool isCharacter(NodeId node) const { return tree.parent(node) != Tree::kRoot && tree.hasRecord(node); }
};

}  // namespace qmk
