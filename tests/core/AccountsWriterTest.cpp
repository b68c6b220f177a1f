/*
 * Tests that rendering a parsed accounts file gives back its exact bytes when nothing changed, and
 * changes only the edited lines otherwise. Parse and Render wrap ParseAccounts and
 * RenderAccountsFile with a NoProgress display. Each test parses text, edits AccountRecord fields
 * or the tree, renders, and compares the output either byte for byte or through AsServerReadsIt.
 * AsServerReadsIt reduces a file to the key and value pairs seen in each Account block. Reading
 * the rendered text back with Parse checks that edited values survive a round trip.
 */
#include <gtest/gtest.h>

#include "AccountsTestFiles.h"
#include "accounts/AccountsReader.h"
#include "accounts/AccountsWriter.h"
#include "accounts/CharacterMerge.h"
#include "accounts/PropertyLine.h"

namespace qmk {
namespace {

using testing::FixtureFile;
using testing::ReadBytes;

// Whatever ParseAccounts returns is ignored; only the filled AccountsFile is kept.
AccountsFile Parse(const std::string& bytes) {
    AccountsFile data;
    NoProgress progress;
    ParseAccounts(bytes, data, progress);
    return data;
}

// characterLines is false by default, so character note lines are written only when a test asks
// for them.
std::string Render(const AccountsFile& data, bool characterLines = false) {
    NoProgress progress;
    return RenderAccountsFile(data, WriteOptions{characterLines}, progress);
}

// Name comparison is exact and case-sensitive. On no match it records a non-fatal failure and
// returns the first account so the test can go on, which needs at least one account.
AccountRecord& Named(AccountsFile& data, const std::string& name) {
    for (AccountRecord& r : data.accounts)
        if (r.Name == name) return r;
    ADD_FAILURE() << "no account " << name;
    return data.accounts.front();
}

// Every property of every account as the server reads them: element by element, key (upper-cased) and
// value of each non-comment line, in order.
using ServerView = std::vector<std::vector<std::pair<std::string, std::string>>>;
// Lines are split on '\n'. Outside a block, only a line that IsElementHeader accepts as "Account"
// starts a new entry, so Character or other blocks add nothing. Inside, the closing line ends the
// block and every other keyed, non-comment line is stored. For example "\tName\ta" becomes
// ("NAME", "a").
ServerView AsServerReadsIt(const std::string& bytes) {
    ServerView accounts;
    bool inside = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + pos, end - pos);
        // Dropping one trailing '\r' makes CRLF and LF files give the same view.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // After the last line, end is bytes.size(), so pos passes the end and the loop stops.
        pos = end + 1;
        if (!inside) {
            if (IsElementHeader(line, "Account")) accounts.emplace_back();
            // The "{" line after the header is read while inside; the key != "{" check below keeps
            // it out of the view.
            inside = IsElementHeader(line, "Account");
            continue;
        }
        const PropertyLine p = ReadPropertyLine(line);
        if (p.closesBlock) inside = false;
        else if (!p.comment && !p.key.empty() && p.key != "{") {
            std::string key(p.key);
            // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative
            // values.
            for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            accounts.back().emplace_back(key, std::string(p.value));
        }
    }
    return accounts;
}

TEST(AccountsWriter, AnUneditedFileIsWrittenBackByteForByte) {
    // A 200-character value checks that long values come back whole.
    const std::string long200(200, 'z');
    const std::string files[] = {
        ReadBytes(FixtureFile("accounts.txt")),
        "// header comment\r\n\r\nAccount\r\n{\r\n\tName\ta\r\n\tCProp\tNote s" + long200 + "\r\n}\r\n",
        "Account\n{\nName a\n}",                      // no line end at the end
        "Account\n{\nName a\nPassword p",             // never closed
        std::string("Account\n{\nName a\n}\n\x1a junk after the end\n"),
        "no accounts at all\n",
        "",
    };
    // The cases cover a missing final line end, a block never closed, bytes after the last block,
    // a file with no accounts and an empty file. Each must come back unchanged.
    for (const std::string& file : files) EXPECT_EQ(Render(Parse(file)), file);
}

TEST(AccountsWriter, WritesOnlyWhatWasEdited) {
    const std::string block =
        "Account\n{\n\tName\ta\n\tPassword\told\n\tPasswordHash\tabc\n\tEnabled\t1\n\tCProp\tx i1\n}\n\n";
    const std::string hashOnly = "Account\n{\n\tName\ta\n\tPasswordHash\tabc\n\tBanned\t1\n}\n\n";
    const std::string notes = "Account\n{\n\tName\ta\n//    Email\t\told@x\n//IP 1.1.1.1\n\tEnabled\t1\n}\n";
    struct Case {
        const char* name;
        std::string file;
        void (*edit)(AccountRecord&);
        std::string expected;
    };
    // From the expected texts: a new password removes the PasswordHash line. A Password line that
    // did not exist is added just before "}" with a six-space indent. An emptied password loses
    // its line but keeps the hash. Notes are written as "//    Key\t\t" comment lines. Assigning a
    // field its own value counts as no edit, so even the compact "//IP" line stays.
    const Case cases[] = {
        {"new password: the value replaced, the old hash gone", block, [](AccountRecord& r) { r.Password = "new pw"; },
         "Account\n{\n\tName\ta\n\tPassword\tnew pw\n\tEnabled\t1\n\tCProp\tx i1\n}\n\n"},
        {"password set where the file had only a hash", hashOnly, [](AccountRecord& r) { r.Password = "pw"; },
         "Account\n{\n\tName\ta\n\tBanned\t1\n      Password\tpw\n}\n\n"},
        {"password emptied: its line goes, the hash stays", block, [](AccountRecord& r) { r.Password = ""; },
         "Account\n{\n\tName\ta\n\tPasswordHash\tabc\n\tEnabled\t1\n\tCProp\tx i1\n}\n\n"},
        {"notes added where there were none", hashOnly,
         [](AccountRecord& r) {
             r.Email = "me@example.org";
             r.IP = "10.1.2.3";
         },
         "Account\n{\n\tName\ta\n\tPasswordHash\tabc\n\tBanned\t1\n//    Email\t\tme@example.org\n"
         "//    IP\t\t10.1.2.3\n}\n\n"},
        {"notes changed in place, an emptied note removed", notes,
         [](AccountRecord& r) {
             r.Email = "new@x";
             r.IP = "";
         },
         "Account\n{\n\tName\ta\n//    Email\t\tnew@x\n\tEnabled\t1\n}\n"},
        {"untouched notes stay as written", notes, [](AccountRecord& r) { r.Password = r.Password; }, notes},
    };
    for (const Case& c : cases) {
        AccountsFile data = Parse(c.file);
        c.edit(data.accounts[0]);
        EXPECT_EQ(Render(data), c.expected) << c.name;
        // Read back, the edited values are what was typed.
        const AccountsFile again = Parse(Render(data));
        EXPECT_EQ(again.accounts[0].Password, data.accounts[0].Password) << c.name;
        EXPECT_EQ(again.accounts[0].Email, data.accounts[0].Email) << c.name;
        EXPECT_EQ(again.accounts[0].IP, data.accounts[0].IP) << c.name;
    }
}

// The fixture's server view after the edits must equal the original's, except for bob's PASSWORD
// value and his removed PASSWORDHASH. Email is a comment line that the server view skips, so
// Galen's edit is checked by reading back at the end.
TEST(AccountsWriter, FixtureEditChangesOnlyThatValueAsTheServerReadsIt) {
    const std::string original = ReadBytes(FixtureFile("accounts.txt"));
    AccountsFile data = Parse(original);
    Named(data, "bob").Password = "correct horse";
    Named(data, "Galen").Email = "galen@example.org";
    const std::string written = Render(data);
    ServerView expected = AsServerReadsIt(original);
    ServerView actual = AsServerReadsIt(written);
    // The fixture holds 24 Account blocks.
    ASSERT_EQ(actual.size(), 24u);
    // bob: the new password, the old hash gone; everything else of every account as it was.
    auto& bob = expected[5];
    // bob is the sixth block. This checks that his second property is the old password before the
    // expectation is changed, so a changed fixture fails here rather than in the final comparison.
    ASSERT_EQ(bob[1], std::make_pair(std::string("PASSWORD"), std::string("hunter2")));
    bob[1].second = "correct horse";
    // This relies on the hash being bob's third property in the fixture.
    bob.erase(bob.begin() + 2);  // PASSWORDHASH
    EXPECT_EQ(actual, expected);
    const AccountsFile again = Parse(written);
    // The const_cast is needed only because Named takes a non-const file; nothing is changed.
    EXPECT_EQ(Named(const_cast<AccountsFile&>(again), "Galen").Email, "galen@example.org");
}

// Six child nodes are added under account a, yet five Character note lines are expected. The old
// "//    Character\told" note is replaced, and the new notes go at the end of the block. Account b
// has no children and is written as it was.
TEST(AccountsWriter, CharacterNotesAreReplacedNeverDoubled) {
    const std::string file = "Account\n{\n\tName\ta\n//    Character\told\n\tEnabled\t1\n}\nAccount\n{\n\tName\tb\n}\n";
    AccountsFile data = Parse(file);
    const NodeId a = data.tree.children(Tree::kRoot)[0];
    for (const char* c : {"c1", "c2", "c3", "c4", "c5", "c6"}) data.tree.add(a, c, 0);
    data.characters.push_back({"c", "a"});
    const std::string once = Render(data, true);
    EXPECT_EQ(once,
              "Account\n{\n\tName\ta\n\tEnabled\t1\n//    Character\tc1\n//    Character\tc2\n//    Character\tc3\n"
              "//    Character\tc4\n//    Character\tc5\n}\nAccount\n{\n\tName\tb\n}\n");
    // Saved again after reading back: the same lines, not twice as many.
    AccountsFile reread = Parse(once);
    // Reading back gives an account with no character nodes, so the same six are added again. The
    // output must match once, which shows the old note lines are replaced rather than kept beside
    // the new ones.
    const NodeId a2 = reread.tree.children(Tree::kRoot)[0];
    for (const char* c : {"c1", "c2", "c3", "c4", "c5", "c6"}) reread.tree.add(a2, c, 0);
    EXPECT_EQ(Render(reread, true), once);
    // Without character lines the notes in the file stay as they are.
    EXPECT_EQ(Render(data, false), file);
}

TEST(AccountsWriter, NewAccountsSortingAndLineEnds) {
    AccountsFile data = Parse("Account\r\n{\r\n\tName\tb\r\n}\r\nAccount\r\n{\r\n\tName\ta\r\n}");
    AccountRecord added;
    added.Name = "c";
    added.Password = "pw";
    data.accounts.push_back(added);
    // The 2 is c's index in data.accounts, which holds b, a, c.
    data.tree.add(Tree::kRoot, "c", 2);
    // After sorting, blocks are written in tree order. The new block takes the file's CRLF line
    // ends. The last block, which had no line end, gets one once it is no longer last. The new
    // block also gets empty Email and IP notes and a trailing blank line.
    data.tree.sortAll();
    EXPECT_EQ(Render(data),
              "Account\r\n{\r\n\tName\ta\r\n}\r\n"  // the last block, which had no line end, moved up
              "Account\r\n{\r\n\tName\tb\r\n}\r\n"
              "Account\r\n{\r\n      Name\t\tc\r\n      Password\tpw\r\n//    Email\t\t\r\n//    IP\t\t\r\n}\r\n\r\n");
}

}  // namespace
}  // namespace qmk
