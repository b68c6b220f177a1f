#include <gtest/gtest.h>

#include "AccountsTestFiles.h"
#include "accounts/AccountsReader.h"

namespace qmk {
namespace {

using testing::FixtureFile;
using testing::ReadBytes;

struct Fields {
    std::string Name, Password, Email, IP;
    bool operator==(const Fields&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << '{' << f.Name << '|' << f.Password << '|' << f.Email << '|' << f.IP << '}';
}

std::vector<Fields> Read(const std::string& bytes) {
    AccountsFile data;
    NoProgress progress;
    ParseAccounts(bytes, data, progress);
    std::vector<Fields> out;
    for (NodeId node : data.tree.children(Tree::kRoot)) {
        const AccountRecord& r = data.accounts[static_cast<std::size_t>(data.tree.record(node))];
        EXPECT_EQ(data.tree.text(node), r.Name);
        out.push_back({r.Name, r.Password, r.Email, r.IP});
    }
    return out;
}

TEST(AccountsReader, ReadsKeysAsWholeWordsAndKeepsValuesWhole) {
    const std::string longValue(120, 'p');
    struct Case {
        const char* name;
        std::string file;
        std::vector<Fields> expected;
    };
    const Case cases[] = {
        {"server block: the hash is not the password",
         "Account\n{\n\tName\tadmin\n\tPassword\tadmin\n\tPasswordHash\tf6fdffe48c908deb0f4c3bd36c032e72\n}\n",
         {{"admin", "admin", "", ""}}},
        {"only a hash: no password",
         "Account\n{\n\tName\tMirela\n\tPasswordHash\t50efe2fba0e0f7890e62c0e75efc3b95\n}\n", {{"Mirela", "", "", ""}}},
        {"inner blanks kept, outer blanks and tabs dropped",
         "Account\n{\n\tName\t Sir Bob \t\n\tPassword\tmy pass word\n}\n", {{"Sir Bob", "my pass word", "", ""}}},
        {"keys in any case, values keep theirs", "ACCOUNT\n{\n  NAME   BoB\n  password  PwD\n}\n",
         {{"BoB", "PwD", "", ""}}},
        {"a key glued to its value is no key", "Account\n{\n\tNameadmin\n\tPasswordx\n}\n", {{"", "", "", ""}}},
        {"the tool's notes, with and without blanks after the slashes",
         "Account\n{\n      Name\t\ta\n//    Email\t\ta@example.org\n//IP 10.0.0.1\n}\n",
         {{"a", "", "a@example.org", "10.0.0.1"}}},
        {"other comments and character notes set nothing",
         "Account\n{\n\tName\ta\n// Emailing is off\n//    Character\tHero\n}\n", {{"a", "", "", ""}}},
        {"notes do not carry over to the next block",
         "Account\n{\nName a\n//Email x@y\n//IP 1.2.3.4\n}\nAccount\n{\nName b\n}\n",
         {{"a", "", "x@y", "1.2.3.4"}, {"b", "", "", ""}}},
        {"headers: lower case, indented, with a brace; a plural is not one",
         "account\n{\nName a\n}\n\tAccount\n{\nName b\n}\nAccount {\nName c\n}\nAccounts\n{\nName d\n}\n",
         {{"a", "", "", ""}, {"b", "", "", ""}, {"c", "", "", ""}}},
        {"a comment between blocks is no header", "// Account\nAccount\n{\nName a\n}\n", {{"a", "", "", ""}}},
        {"a block not closed before the next header is one account",
         "Account\n{\nName a\nPassword 1\nAccount\n{\nName b\n}\n", {{"b", "1", "", ""}}},
        {"a block open at the end of the file is kept", "Account\n{\nName a\nPassword p", {{"a", "p", "", ""}}},
        {"long lines are read whole", "Account\n{\nName a\nPassword " + longValue + "\n}\n",
         {{"a", longValue, "", ""}}},
        {"CR LF and lone CR line ends", "Account\r\n{\r\nName a\r\n}\r\nAccount\r{\rName b\r}\r",
         {{"a", "", "", ""}, {"b", "", "", ""}}},
        {"byte 26 ends the text", std::string("Account\n{\nName a\n}\n\x1a") + "Account\n{\nName b\n}\n",
         {{"a", "", "", ""}}},
        {"a name line without value", "Account\n{\nName\n}\n", {{"", "", "", ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.file), c.expected) << c.name;
}

TEST(AccountsReader, KeepsTheFileOrderAndCountsHeaders) {
    AccountsFile data;
    NoProgress progress;
    ParseAccounts("Account\n{\nName b\n}\nAccount\n{\nName a\n}\nAccount\n{\nName c\n}\n", data, progress);
    EXPECT_EQ(testing::Outline(data), "b\na\nc\n");
    EXPECT_EQ(data.headersRead, 3);
    EXPECT_EQ(data.lineEnd, "\n");
}

TEST(AccountsReader, ReadsTheServerFixture) {
    AccountsFile data;
    NoProgress progress;
    std::string error;
    ASSERT_TRUE(ReadAccountsFile(FixtureFile("accounts.txt"), data, progress, &error)) << error;
    ASSERT_EQ(data.tree.children(Tree::kRoot).size(), 24u);
    const AccountRecord& admin = data.accounts[0];
    EXPECT_EQ(admin.Name, "admin");
    EXPECT_EQ(admin.Password, "admin");
    EXPECT_EQ(data.accounts[1].Name, "Mirela");
    EXPECT_EQ(data.accounts[1].Password, "");
    EXPECT_TRUE(data.fingerprint.exists);
    EXPECT_EQ(data.fingerprint.size, ReadBytes(FixtureFile("accounts.txt")).size());
    EXPECT_EQ(data.fingerprint.digest.size(), 64u);
}

TEST(AccountsReader, MissingFileGivesNoAccounts) {
    testing::PolDir pol;
    AccountsFile data;
    NoProgress progress;
    std::string error;
    EXPECT_TRUE(ReadAccountsFile(pol.accounts(), data, progress, &error));
    EXPECT_TRUE(data.tree.empty());
    EXPECT_FALSE(data.fingerprint.exists);
    EXPECT_FALSE(data.unreadable);
}

}  // namespace
}  // namespace qmk
