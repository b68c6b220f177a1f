// The two directories of the Setup tab: every character of a path survives the edit, Save Config, the
// next start and the file functions; Browse... picks one; the line under each says what is there.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "FormFixture.h"
#include "SetupTab.h"

namespace qmk::testing {
namespace {

using SetupDirectoriesTest = FormFixture;

// A client directory (art and map) and a server directory (config/ and data/) under `root`.
void MakeDirectories(const QString& client, const QString& server) {
    // Makes the client directory with the two files the check line looks for (left empty), and the
    // server directory with config and data inside.
    ASSERT_TRUE(QDir().mkpath(client));
    for (const char* name : {"artLegacyMUL.uop", "map0LegacyMUL.uop"}) {
        QFile file(QDir(client).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(QDir(server).filePath(QStringLiteral("config"))));
    ASSERT_TRUE(QDir().mkpath(QDir(server).filePath(QStringLiteral("data"))));
}

TEST_F(SetupDirectoriesTest, EveryCharacterOfAPathSurvivesSaveTheNextStartAndTheFileFunctions) {
    // One path with CJK characters and a space, and others with Latin letters outside ASCII, each
    // in its own subdirectory of the scratch directory.
    const QString names[] = {QStringLiteral("home/\u0142ukasz/uo"), QStringLiteral("j\u00f3zef"),
                             QStringLiteral("\u6e38\u620f/\u00c5 b")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString client = dir.filePath(name + QStringLiteral("/client"));
        const QString server = dir.filePath(name + QStringLiteral("/server"));
        MakeDirectories(client, server);

        create();
        SetupTab* setup = form->setupTab();
        setup->UODirectory->setText(client);
        setup->POLServerDirectory->setText(server);
        click("SaveConfig");
        // toStdString gives UTF-8, so the path must be stored in the file byte for byte as UTF-8.
        EXPECT_NE(readSettings().find("UODIR=" + client.toStdString() + "\r\n"), std::string::npos)
            << "written as UTF-8: " << readSettings();
        // Destroying the form before the next create() makes the second window read the file just
        // written.
        form.reset();

        SetupTab* again = create().setupTab();
        EXPECT_EQ(again->UODirectory->text(), client);
        EXPECT_EQ(again->POLServerDirectory->text(), server);
        EXPECT_EQ(again->UODirectoryCheck->text(), QStringLiteral("art and map files found"));
        EXPECT_EQ(again->POLServerDirectoryCheck->text(), QStringLiteral("config/ and data/ found"));
        form.reset();
    }
}

TEST_F(SetupDirectoriesTest, ASingleBytePathFromAnOlderSettingsFileIsFound) {
    const QString client = dir.filePath(QStringLiteral("j\u00f3zef"));
    MakeDirectories(client, dir.filePath(QStringLiteral("unused")));
    // toLatin1 stores ó as one byte, not UTF-8, and start-up must still turn it back into the same
    // path.
    writeSettings("UODIR=" + client.toLatin1().toStdString() + "\r\n");  // ó as the one byte 0xF3
    SetupTab* setup = create().setupTab();
    EXPECT_EQ(setup->UODirectory->text(), client);
    EXPECT_EQ(setup->UODirectoryCheck->text(), QStringLiteral("art and map files found"));
}

TEST_F(SetupDirectoriesTest, BrowsePicksADirectoryAndTheLineUnderItFollows) {
    const QString client = dir.filePath(QStringLiteral("client"));
    const QString server = dir.filePath(QStringLiteral("server"));
    MakeDirectories(client, server);
    SetupTab* setup = create().setupTab();
    // With an empty directory field the check line is empty.
    EXPECT_EQ(setup->UODirectoryCheck->text(), QString()) << "nothing to say about no directory";

    // The scripted dialog hands these out in turn: the first Browse gets the client path and the
    // second the server path.
    dialogs.directories = {client.toStdString(), server.toStdString()};
    click("UODirectoryBrowse");
    click("POLServerDirectoryBrowse");
    EXPECT_EQ(setup->UODirectory->text(), client);
    EXPECT_EQ(setup->POLServerDirectory->text(), server);
    EXPECT_EQ(setup->UODirectoryCheck->text(), QStringLiteral("art and map files found"));
    EXPECT_EQ(setup->POLServerDirectoryCheck->text(), QStringLiteral("config/ and data/ found"));

    // Cancelled: the edit keeps its text.
    click("UODirectoryBrowse");
    EXPECT_EQ(setup->UODirectory->text(), client);

    // Typed by hand: the line follows each change.
    setup->UODirectory->clear();
    // The server path exists but holds no art file, so the client check line names the files it
    // looked for.
    QTest::keyClicks(setup->UODirectory, server);
    EXPECT_EQ(setup->UODirectoryCheck->text(), QStringLiteral("no art.mul or artLegacyMUL.uop here"));
    QTest::keyClicks(setup->POLServerDirectory, QStringLiteral("/nowhere"));
    EXPECT_EQ(setup->POLServerDirectoryCheck->text(), QStringLiteral("no such directory"));
}

TEST_F(SetupDirectoriesTest, SettingsSavedNamesTheFileItWrote) {
    create();
    click("SaveConfig");
    // status() strips the time and requires it to be within two seconds of now; the rest names the
    // written file in full with native separators.
    EXPECT_EQ(status(), QStringLiteral("Settings saved to %1.")
                            .arg(QDir::toNativeSeparators(QDir(dir.path()).absoluteFilePath(QStringLiteral("TheQmk.INI")))));
}

}  // namespace
}  // namespace qmk::testing
