// The account reader and writer on arbitrary bytes: every account block and every line between them is
// written back exactly, so an unedited save can never change the file; after an edit of every value the
// file reads back with the values typed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "accounts/AccountsReader.h"
#include "accounts/AccountsWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    qmk::AccountsFile accounts;
    qmk::NoProgress progress;
    qmk::ParseAccounts(bytes, accounts, progress);
    if (accounts.tree.size() != accounts.accounts.size()) std::abort();
    if (qmk::RenderAccountsFile(accounts, {}, progress) != bytes) std::abort();

    for (qmk::AccountRecord& r : accounts.accounts) {
        r.Password = "new pass";
        r.Email = "e@example.org";
        r.IP = "";
    }
    qmk::AccountsFile again;
    qmk::ParseAccounts(qmk::RenderAccountsFile(accounts, {}, progress), again, progress);
    if (again.accounts.size() != accounts.accounts.size()) std::abort();
    for (std::size_t i = 0; i < again.accounts.size(); ++i) {
        const qmk::AccountRecord& r = again.accounts[i];
        if (r.Name != accounts.accounts[i].Name || r.Password != "new pass" || r.Email != "e@example.org" ||
            !r.IP.empty())
            std::abort();
    }
    return 0;
}
