#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "AccountsTestFiles.h"
#include "accounts/AccountsReader.h"
#include "accounts/AccountsWriter.h"

namespace qmk {
namespace {

using testing::FixtureFile;
using testing::PolDir;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

struct Loaded {
    PolDir pol;
    AccountsFile data;
    std::string original;
    explicit Loaded(const std::string& bytes, bool create = true) : original(bytes) {
        if (create) WriteBytes(pol.accounts(), bytes);
        NoProgress progress;
        std::string error;
        EXPECT_TRUE(ReadAccountsFile(pol.accounts(), data, progress, &error)) << error;
    }
    SaveResult save() {
        NoProgress progress;
        return SaveAccountsFile(pol.accounts(), data, {}, progress);
    }
};

using Kind = SaveResult::Kind;

TEST(AccountsSave, SavesKeepsABackupAndThePermissions) {
    Loaded l(ReadBytes(FixtureFile("accounts.txt")));
    fs::permissions(l.pol.accounts(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The permissions changed after the read: the file's time did not, its status time did; size and
    // bytes are the same, so the save goes ahead.
    l.data.accounts[0].Password = "changed";
    const SaveResult saved = l.save();
    ASSERT_EQ(saved.kind, Kind::Saved) << saved.error;
    EXPECT_EQ(ReadBytes(AccountsBackupPath(l.pol.accounts())), l.original);
    const std::string now = ReadBytes(l.pol.accounts());
    EXPECT_NE(now, l.original);
    EXPECT_NE(now.find("\tPassword\tchanged\n"), std::string::npos);
    const auto expected = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    EXPECT_EQ(fs::status(l.pol.accounts()).permissions(), expected);
    EXPECT_EQ(fs::status(AccountsBackupPath(l.pol.accounts())).permissions(), expected);
}

TEST(AccountsSave, ASecondSaveInTheSameRunWorks) {
    Loaded l("Account\n{\n\tName\ta\n}\n");
    ASSERT_EQ(l.save().kind, Kind::Saved);
    l.data.accounts[0].Email = "a@example.org";
    ASSERT_EQ(l.save().kind, Kind::Saved);
    EXPECT_EQ(ReadBytes(l.pol.accounts()), "Account\n{\n\tName\ta\n//    Email\t\ta@example.org\n}\n");
    EXPECT_EQ(ReadBytes(AccountsBackupPath(l.pol.accounts())), "Account\n{\n\tName\ta\n}\n");
}

TEST(AccountsSave, RefusesWhenTheFileChangedAfterTheRead) {
    const std::string original = "Account\n{\n\tName\ta\n\tPassword\tone\n}\n";
    struct Case {
        const char* name;
        void (*change)(const std::string& path);
    };
    const Case cases[] = {
        {"same size, same modification time",
         [](const std::string& path) {
             const auto time = fs::last_write_time(path);
             WriteBytes(path, "Account\n{\n\tName\ta\n\tPassword\ttwo\n}\n");
             fs::last_write_time(path, time);
         }},
        {"appended by the server", [](const std::string& path) { WriteBytes(path, ReadBytes(path) + "\n"); }},
        {"deleted", [](const std::string& path) { fs::remove(path); }},
    };
    for (const Case& c : cases) {
        Loaded l(original);
        c.change(l.pol.accounts());
        const std::string theirs = ReadBytes(l.pol.accounts());
        l.data.accounts[0].Password = "mine";
        EXPECT_EQ(l.save().kind, Kind::ChangedOnDisk) << c.name;
        EXPECT_EQ(ReadBytes(l.pol.accounts()), theirs) << c.name;
        EXPECT_FALSE(fs::exists(AccountsBackupPath(l.pol.accounts()))) << c.name;
    }
}

TEST(AccountsSave, AMissingFileIsCreatedUnlessSomeoneCreatedItMeanwhile) {
    {
        Loaded l("", false);
        ASSERT_EQ(l.save().kind, Kind::Saved);
        EXPECT_TRUE(fs::exists(l.pol.accounts()));
        EXPECT_FALSE(fs::exists(AccountsBackupPath(l.pol.accounts())));
    }
    Loaded l("", false);
    WriteBytes(l.pol.accounts(), "Account\n{\n\tName\tnew\n}\n");
    EXPECT_EQ(l.save().kind, Kind::ChangedOnDisk);
    EXPECT_EQ(ReadBytes(l.pol.accounts()), "Account\n{\n\tName\tnew\n}\n");
}

// A write that fails part way (the file size limit stands in for a full disk) leaves the old file whole.
TEST(AccountsSave, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    Loaded l(ReadBytes(FixtureFile("accounts.txt")));
    for (int i = 0; i < 200; ++i) {
        AccountRecord r;
        r.Name = "extra" + std::to_string(i);
        r.Password = std::string(100, 'p');
        l.data.tree.add(Tree::kRoot, r.Name, static_cast<std::int32_t>(l.data.accounts.size()));
        l.data.accounts.push_back(r);
    }
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = l.original.size() + 4096;  // room for the backup, not for the new file
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const SaveResult result = l.save();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result.kind, Kind::Failed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(ReadBytes(l.pol.accounts()), l.original);
    // Nothing half-written is left beside it either.
    for (const auto& entry : fs::directory_iterator(fs::path(l.pol.accounts()).parent_path()))
        EXPECT_TRUE(entry.path().filename() == "accounts.txt" ||
                    entry.path().filename() == fs::path(AccountsBackupPath(l.pol.accounts())).filename())
            << entry.path();
}

// Unreadable here is a directory where the file should be: root reads every file, but no one reads a
// directory as one.
TEST(AccountsSave, AFileThatCouldNotBeReadIsNeverReplaced) {
    PolDir pol;
    fs::create_directory(pol.accounts());
    AccountsFile data;
    NoProgress progress;
    std::string error;
    EXPECT_FALSE(ReadAccountsFile(pol.accounts(), data, progress, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(data.tree.empty());
    fs::remove(pol.accounts());
    WriteBytes(pol.accounts(), "Account\n{\n\tName\ta\n}\n");  // readable now, and never read
    EXPECT_EQ(SaveAccountsFile(pol.accounts(), data, {}, progress).kind, Kind::Failed);
    EXPECT_EQ(ReadBytes(pol.accounts()), "Account\n{\n\tName\ta\n}\n");
}

}  // namespace
}  // namespace qmk
