// quillmark-cli resave-accounts POLDIR [--with-characters] [--save-characters]: reads accounts.txt (and
// merges pcs.txt), then writes accounts.txt back through the Save button's writer and refusal rules.
#include "AccountsCli.h"
#include "accounts/AccountsWriter.h"

namespace qmk::cli {

int RunResaveAccountsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    AccountsOnDisk accounts;
    // Any code other than kExitOk from the loader is returned as it is, before anything is
    // written.
    if (const int code = LoadAccountsForCli(args, true, accounts, err); code != kExitOk) return code;
    WriteOptions options;
    // Character lines are written only when both saveCharacters and merged are set, the same rule
    // the editor's save applies with charactersLoaded_.
    options.characterLines = accounts.saveCharacters && accounts.merged;
    NoProgress progress;
    const SaveResult result = SaveAccountsFile(accounts.accountsPath, accounts.data, options, progress);
    // Saved exits 0; a file changed since the read and a failed write both exit 1 with the reason
    // on err.
    switch (result.kind) {
        case SaveResult::Kind::Saved:
            out << "saved " << accounts.accountsPath << " (" << accounts.data.tree.children(Tree::kRoot).size()
                << " accounts; previous file kept as " << AccountsBackupPath(accounts.accountsPath) << ")\n";
            return kExitOk;
        case SaveResult::Kind::ChangedOnDisk:
            err << "quillmark-cli: " << accounts.accountsPath << " changed since it was read; not saving\n";
            return kExitFailure;
        case SaveResult::Kind::Failed:
            err << "quillmark-cli: cannot save " << accounts.accountsPath << ": " << result.error << '\n';
            return kExitFailure;
    }
    // Reached only for a kind outside the three cases.
    return kExitFailure;
}

}  // namespace qmk::cli
