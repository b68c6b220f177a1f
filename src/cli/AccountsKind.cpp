// quillmark-cli dump accounts POLDIR [--with-characters] and count accounts POLDIR [--with-characters]:
// the account tree the editor shows, read and merged by the same code, so the two can be timed alone.
#include "AccountsCli.h"
#include "FileKinds.h"
#include "Json.h"
#include "TreeJson.h"
#include "files/PathText.h"

namespace qmk::cli {

namespace {

// Account files are UTF-8 and shown as such; a value that is not valid UTF-8 is shown byte by byte as
// Latin-1, so the output is always valid JSON.
std::string JsonText(const std::string& bytes) {
    return IsValidUtf8(bytes) ? JsonStringFromUtf8(bytes) : JsonStringFromLatin1(bytes);
}

void WriteNode(std::ostream& out, const AccountsFile& data, NodeId node, const std::string& pad) {
    const Tree& tree = data.tree;
    const auto index = static_cast<std::size_t>(tree.record(node));
    out << pad << "{\"text\": " << JsonText(tree.text(node)) << ", \"record\": ";
    if (!tree.hasRecord(node)) {
        out << "null";
    } else if (data.isAccount(node)) {
        const AccountRecord& r = data.accounts[index];
        out << "{\"Name\": " << JsonText(r.Name) << ", \"Password\": " << JsonText(r.Password)
            << ", \"Email\": " << JsonText(r.Email) << ", \"IP\": " << JsonText(r.IP) << '}';
    } else {
        const CharacterRecord& r = data.characters[index];
        out << "{\"CharacterName\": " << JsonText(r.CharacterName) << ", \"AccountName\": " << JsonText(r.AccountName)
            << '}';
    }
    out << ", \"children\": ";
    const auto& kids = tree.children(node);
    if (kids.empty()) {
        out << "[]}";
        return;
    }
    out << "[\n";
    for (std::size_t i = 0; i < kids.size(); ++i) {
        WriteNode(out, data, kids[i], pad + "    ");
        out << (i + 1 < kids.size() ? ",\n" : "\n");
    }
    out << pad << "  ]}";
}

int DumpAccounts(const Arguments& args, std::ostream& out, std::ostream& err) {
    AccountsOnDisk accounts;
    if (const int code = LoadAccountsForCli(args, false, accounts, err); code != kExitOk) return code;
    const auto& top = accounts.data.tree.children(Tree::kRoot);
    if (top.empty()) {
        out << "[]\n";
        return kExitOk;
    }
    out << "[\n";
    for (std::size_t i = 0; i < top.size(); ++i) {
        WriteNode(out, accounts.data, top[i], "  ");
        out << (i + 1 < top.size() ? ",\n" : "\n");
    }
    out << "]\n";
    return kExitOk;
}

int CountAccounts(const Arguments& args, std::ostream& out, std::ostream& err) {
    AccountsOnDisk accounts;
    if (const int code = LoadAccountsForCli(args, false, accounts, err); code != kExitOk) return code;
    WriteCountJson(out, accounts.data.tree,
                   {{"characters", std::to_string(accounts.data.characters.size())},
                    {"skipped", std::to_string(accounts.merge.skipped)}});
    return kExitOk;
}

const FileKindRegistration kAccounts({"accounts", "POLDIR [--with-characters]", DumpAccounts, CountAccounts});

}  // namespace

}  // namespace qmk::cli
