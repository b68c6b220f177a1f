/*
 * Reads an account directory for the CLI: the arguments first, then accounts.txt, then, with
 * --with-characters, pcs.txt merged into the same tree by MergeCharacters. Each failure writes one
 * line to err and returns an exit code, and AccountsOnDisk is filled only as far as the steps got.
 */
#include "AccountsCli.h"

#include "accounts/AccountsReader.h"
#include "text/StreamLineReader.h"

namespace qmk::cli {

int LoadAccountsForCli(const Arguments& args, bool allowSaveCharacters, AccountsOnDisk& accounts,
                       std::ostream& err) {
    std::string dir;
    bool withCharacters = false;
    int dirs = 0;
    for (const std::string& arg : args) {
        if (arg == "--with-characters") withCharacters = true;
        else if (arg == "--save-characters" && allowSaveCharacters) accounts.saveCharacters = true;
        else if (arg.starts_with("--")) return kExitUsage;
        else {
            dir = arg;
            ++dirs;
        }
    }
    // There must be exactly one directory: given /srv/pol, the files read are
    // /srv/pol/data/accounts.txt and, with characters, /srv/pol/data/pcs.txt.
    if (dirs != 1) return kExitUsage;
    accounts.accountsPath = dir + "/data/accounts.txt";
    std::string error;
    NoProgress progress;
    if (!ReadAccountsFile(accounts.accountsPath, accounts.data, progress, &error)) {
        err << "quillmark-cli: cannot read " << accounts.accountsPath << ": " << error << '\n';
        return kExitFailure;
    }
    if (!withCharacters) return kExitOk;
    const std::string pcsPath = dir + "/data/pcs.txt";
    auto reader = StreamLineReader::open(pcsPath, &error);
    if (!reader) {
        err << "quillmark-cli: cannot read " << pcsPath << ": " << error << '\n';
        return kExitFailure;
    }
    std::vector<CharacterRecord> characters = ParseCharacters(*reader);
    // A read error shows only on the reader after parsing, so it is checked before anything is
    // merged.
    if (!reader->error().empty()) {
        err << "quillmark-cli: cannot read " << pcsPath << ": " << reader->error() << '\n';
        return kExitFailure;
    }
    accounts.merged = true;
    accounts.merge = MergeCharacters(accounts.data, std::move(characters), progress);
    if (const std::string skipped = SkippedCharactersMessage(accounts.merge); !skipped.empty())
        err << "quillmark-cli: " << skipped << '\n';
    return kExitOk;
}

}  // namespace qmk::cli
