/*
 * Tests the settings reader, writer and file layer through their public functions.
 * ApplySettingsText and ApplySettingsLine turn "Key=Value" text into a Settings value.
 * SavedSettingsLines, DefaultSettingsLines and JoinCrLf turn settings back into text, and
 * LoadSettingsFile, ReadSettingsFile and SaveSettingsFile move that text to and from disk. Most
 * reader tests apply text to a chosen starting Settings and compare the whole struct, so a line
 * that touches the wrong field also fails. Writer tests read their own output back, and file tests
 * use a fresh temporary directory and check that a failure leaves the caller's Settings as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace qmk {
namespace {

using namespace std::string_literals;

// start is taken by value, so every call works on its own copy and the caller's Settings stays
// unchanged; the copy is returned after the text has been applied.
Settings Applied(const std::string& text, Settings start = {}) {
    ApplySettingsText(start, text);
    return start;
}

TEST(SettingsReader, SwitchIsOnExactlyForYesInAnyCaseWithBlanks) {
    struct Value {
        const char* text;
        bool on;
    };
    // Only "yes" in any letter case, with plain spaces around it, turns a switch on. Every other
    // value, including empty text, a leading tab, "1" and "true", turns the switch off rather than
    // leaving it alone, because each case starts from the opposite state.
    const Value values[] = {
        {"Yes", true},    {"yes", true},    {"YES", true},   {"yEs", true}, {"  Yes  ", true},
        {"No", false},    {"", false},      {"1", false},    {"Y", false},  {"Yess", false},
        {"Y E S", false}, {"\tYes", false}, {"true", false},
    };
    struct Switch {
        const char* key;
        bool Settings::*field;
    };
    // The keys are spelled in mixed case and one is padded with spaces, so each row also checks
    // that key matching ignores case and surrounding blanks. The member pointer lets a single loop
    // set and check every switch.
    const Switch switches[] = {
        {"StayOnTop", &Settings::stayOnTop},
        {"ShowItems", &Settings::showItems},
        {"DisplayMap", &Settings::displayMap},
        {"SendEnter", &Settings::sendEnter},
        {"DisplayPasswords", &Settings::displayPasswords},
        {"CheckCritical", &Settings::checkCritical},
        {"LoadITEMS", &Settings::loadItems},
        {"loadnpcs", &Settings::loadNpcs},
        {"LOADLOCATION", &Settings::loadLocation},
        {"  LoadNPCDESC ", &Settings::loadNpcDesc},
        {"LoadItemDesc", &Settings::loadItemDesc},
        {"LoadPackages", &Settings::loadPackages},
    };
    for (const Switch& s : switches) {
        for (const Value& v : values) {
            // The "="s literal makes the first operand a std::string, so the const char* key and
            // value can be concatenated to it.
            const std::string line = s.key + "="s + v.text;
            SCOPED_TRACE(line);
            // Start from the opposite state, so a switch the line does not reach shows up.
            Settings start;
            start.*s.field = !v.on;
            Settings expected = start;
            expected.*s.field = v.on;
            // Comparing whole structs also catches a line that sets some other switch as a side
            // effect.
            EXPECT_EQ(Applied(line, start), expected);
        }
    }
}

TEST(SettingsReader, OneLowerCaseYesLineChangesOnlyItsSwitch) {
    Settings expected;
    expected.stayOnTop = true;
    // The trailing CRLF does not stop "yes" from counting as on.
    EXPECT_EQ(Applied("StayOnTop=yes\r\n"), expected);
}

TEST(SettingsReader, LoadPcsAndLoadAccountsAreCoupled) {
    struct Case {
        const char* name;
        bool pcsBefore, accountsBefore;
        std::string text;
        bool pcsAfter, accountsAfter;
    };
    // LoadPCS=Yes also turns accounts on, and LoadAccounts=No also turns PCS off. LoadAccounts=Yes
    // and LoadPCS=No each change only their own field, and a value that is not yes counts as No.
    // Lines apply in order, so the second row ends with both off.
    const Case cases[] = {
        {"LoadPCS=Yes checks both", false, false, "LoadPCS=Yes", true, true},
        {"a later LoadAccounts=No unchecks both", false, false, "LoadPCS=Yes\r\nLoadAccounts=No", false,
         false},
        {"LoadAccounts=Yes leaves PCS", false, false, "LoadAccounts=Yes", false, true},
        {"LoadPCS=No leaves accounts", true, true, "LoadPCS=No", false, true},
        {"LoadAccounts=No unchecks PCS", true, true, "loadaccounts=no", false, false},
        {"LoadPCS=Yes repairs a lone PCS", true, false, "LoadPCS=YES", true, true},
        {"LoadPCS=Yes then LoadAccounts=Yes", false, false, "LoadPCS=Yes\nLoadAccounts=Yes", true, true},
        {"LoadAccounts=Yes then LoadPCS=garbage", false, false, "LoadAccounts=Yes\nLoadPCS=x", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings start;
        start.loadPcs = c.pcsBefore;
        start.loadAccounts = c.accountsBefore;
        const Settings after = Applied(c.text, start);
        EXPECT_EQ(after.loadPcs, c.pcsAfter);
        EXPECT_EQ(after.loadAccounts, c.accountsAfter);
    }
}

TEST(SettingsReader, CouplingRunsOnlyWhenTheStateChanges) {
    Settings s;
    // The coupling lives in the setters, so code that calls them behaves like the file reader.
    s.setLoadPcs(true);
    EXPECT_TRUE(s.loadAccounts);
    s.setLoadAccounts(false);
    EXPECT_FALSE(s.loadPcs);

    // Like a click, setting a box to the state it already has does nothing else.
    Settings inconsistent;
    inconsistent.loadPcs = true;
    // Direct assignment above bypassed the setter, so the pair is inconsistent, and setting an
    // unchanged value does not repair it. Compare the reader case "LoadPCS=Yes repairs a lone
    // PCS", where a file line does turn accounts on.
    inconsistent.setLoadPcs(true);
    EXPECT_FALSE(inconsistent.loadAccounts);
    inconsistent.setLoadAccounts(false);
    EXPECT_TRUE(inconsistent.loadPcs);
}

TEST(SettingsReader, TextValuesAreTrimmedKeepTheirCaseAndNeverBecomeEmpty) {
    Settings start;
    start.uoDirectory = "C:\\UO";
    start.polServerDirectory = "/srv/pol";
    struct Case {
        std::string text;
        std::string uo, pol, commandCharacter;
    };
    // A blank value never clears a text field; the previous value, or "." for the command
    // character, stays. Only the first '=' splits key from value, so "a=b" is kept whole, and of
    // two lines the later non-blank one wins. In the cut rows, "UODIR=" is 6 bytes: with 73 'a'
    // the two-byte character starts at byte 80 and is dropped, while with 72 'a' it ends at byte
    // 80 and survives.
    const Case cases[] = {
        {"UODIR=", "C:\\UO", "/srv/pol", "."},
        {"UODIR=    \r\nPOLDIR=\r\nCommandCharacter= ", "C:\\UO", "/srv/pol", "."},
        {"  uodir  =  D:\\Games\\Ultima Online  ", "D:\\Games\\Ultima Online", "/srv/pol", "."},
        {"PolDir=/Srv/POL Shard", "C:\\UO", "/Srv/POL Shard", "."},
        {"UODIR=a=b", "a=b", "/srv/pol", "."},
        {"CommandCharacter=!", "C:\\UO", "/srv/pol", "!"},
        {"COMMANDCHARACTER=[cmd", "C:\\UO", "/srv/pol", "[cmd"},
        {"CommandCharacter=!\r\n", "C:\\UO", "/srv/pol", "!"},
        {"CommandCharacter=!\r", "C:\\UO", "/srv/pol", "!"},
        {"UODIR=first\nUODIR=second", "second", "/srv/pol", "."},
        {"UODIR=first\nUODIR=", "first", "/srv/pol", "."},
        // Directories are UTF-8 for the file functions: a single-byte path from an older file is
        // taken character for character, a UTF-8 one as it stands.
        {"UODIR=\xC4rger\xE9", "\xC3\x84rger\xC3\xA9", "/srv/pol", "."},
        {"POLDIR=/home/\xC5\x82ukasz/pol", "C:\\UO", "/home/\xC5\x82ukasz/pol", "."},
        // Cut at 80 bytes inside the last "ł": the cut character goes, the rest stays UTF-8.
        {"UODIR=" + std::string(73, 'a') + "\xC5\x82", std::string(73, 'a'), "/srv/pol", "."},
        {"UODIR=" + std::string(72, 'a') + "\xC5\x82", std::string(72, 'a') + "\xC5\x82", "/srv/pol", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Settings after = Applied(c.text, start);
        EXPECT_EQ(after.uoDirectory, c.uo);
        EXPECT_EQ(after.polServerDirectory, c.pol);
        EXPECT_EQ(after.commandCharacter, c.commandCharacter);
    }
}

TEST(SettingsReader, ClientWindowTitleIsTheUsualTitleUnlessTheFileGivesAnother) {
    // A missing or blank title gives the built-in title, which applying empty text shows is also
    // the default. An '=' inside the title survives because only the first '=' splits the line.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Ultima Online"},  // a file from before the key existed
        {"ClientWindowTitle=", "Ultima Online"},
        {"ClientWindowTitle=   ", "Ultima Online"},
        {"  clientwindowtitle =  UO Classic  ", "UO Classic"},
        {"ClientWindowTitle=Ultima Online Enhanced=1", "Ultima Online Enhanced=1"},
    };
    for (const auto& [text, title] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Applied(text).clientWindowTitle, title);
    }
}

TEST(SettingsReader, LaterLineWins) {
    Settings expected;
    expected.sendEnter = true;
    expected.stayOnTop = false;
    // Keys match regardless of case, so the later SENDENTER and stayontop lines override the
    // earlier ones.
    EXPECT_EQ(Applied("SendEnter=No\r\nStayOnTop=Yes\r\nSENDENTER=yes\r\nstayontop=no\r\n"), expected);
}

TEST(SettingsReader, IgnoresLinesItCannotUse) {
    // Each line is skipped: it has no '=', an empty or blank key, a key with inner blanks or a
    // leading tab, an unknown key, a section header or a ';' prefix. Nothing in Settings changes.
    const std::string ignored[] = {
        "",
        "=Yes",
        "  =StayOnTop=Yes",
        "StayOnTop Yes",
        "Stay On Top=Yes",
        "\tStayOnTop=Yes",
        "StayOnTopX=Yes",
        "Unknown=1",
        "[Section]",
        "; StayOnTop=Yes",
    };
    Settings start;
    start.stayOnTop = false;
    start.uoDirectory = "keep";
    for (const std::string& line : ignored) {
        SCOPED_TRACE(line);
        Settings s = start;
        ApplySettingsLine(s, line);
        EXPECT_EQ(s, start);
    }
    // The same lines joined into one CRLF text must also leave start unchanged.
    EXPECT_EQ(Applied(JoinCrLf({std::begin(ignored), std::end(ignored)}), start), start);
}

TEST(SettingsReader, ReadsOnlyTheFirst80BytesOfALine) {
    const std::string dir74(74, 'd');
    // The numbers line up with the cut. "UODIR=" plus 74 'd' fills exactly 80 bytes, so "TAIL" is
    // lost. "StayOnTop=" plus 70 spaces is 80, so the value trims to empty and reads as off.
    // "POLDIR=/p" plus 71 'q' is 80.
    const std::string longFile = "UODIR=" + dir74 + "TAIL\r\n" +                    //
                                 "StayOnTop=" + std::string(70, ' ') + "Yes\r\n" +  // "Yes" at bytes 81-83
                                 "POLDIR=/p" + std::string(100, 'q') + "\r\n" + "CommandCharacter=#\r\n";
    const Settings fromFile = Applied(longFile);
    EXPECT_EQ(fromFile.uoDirectory, dir74);
    EXPECT_FALSE(fromFile.stayOnTop);
    EXPECT_EQ(fromFile.polServerDirectory, "/p" + std::string(71, 'q'));
    EXPECT_EQ(fromFile.commandCharacter, "#");  // the line after a cut one is read whole

    // A caller handing over a line of its own gets the same cut.
    Settings direct;
    // ApplySettingsLine cuts at 80 bytes itself, not only when the text comes from a file.
    ApplySettingsLine(direct, "UODIR=" + dir74 + "TAIL");
    EXPECT_EQ(direct.uoDirectory, dir74);
}

TEST(SettingsReader, StopsAtByte26) {
    // Reading stops at byte 26, so the ShowItems=No after it is never applied and showItems keeps
    // its default of true.
    const Settings after = Applied("StayOnTop=Yes\r\n\x1aShowItems=No\r\n");
    EXPECT_TRUE(after.stayOnTop);
    EXPECT_TRUE(after.showItems);
}

TEST(SettingsReader, KeyDelayIsClampedAndKeptWhenAbsent) {
    struct Case {
        std::string text;
        int expected;
    };
    // 1001 is clamped down to 1000. A value that fails to convert, is negative, is not a number or
    // is empty gives 0, not the previous 300; only an absent key keeps 300. "$10" is read as hex,
    // giving 16.
    const Case cases[] = {
        {"KeyDelayMs=25", 25},     {"  keydelayms = 40  ", 40},
        {"KEYDELAYMS=0", 0},       {"KeyDelayMs=1000", 1000},
        {"KeyDelayMs=1001", 1000}, {"KeyDelayMs=99999999999", 0},  // does not convert at all
        {"KeyDelayMs=-3", 0},      {"KeyDelayMs=$10", 16},
        {"KeyDelayMs=abc", 0},     {"KeyDelayMs=", 0},
        {"StayOnTop=Yes", 300},    {"KeyDelayMs=10\nKeyDelayMs=20", 20},
    };
    Settings start;
    start.keyDelayMs = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Applied(c.text, start).keyDelayMs, c.expected);
    }
}

TEST(SettingsReader, FacetIsANumberFrom0To5AndFeluccaOtherwise) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"Facet=2", 2}, {" facet = 5 ", 5}, {"FACET=0", 0}, {"Facet=6", 0}, {"Facet=-1", 0},
        {"Facet=Malas", 0}, {"Facet=", 0}, {"StayOnTop=Yes", 4}, {"Facet=1\nFacet=3", 3},
    };
    Settings start;
    start.facet = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Applied(c.text, start).facet, c.expected);
    }
}

TEST(SettingsWriter, WritesTheSavedLinesInOrder) {
    Settings s;
    s.stayOnTop = true;
    s.showItems = false;
    s.displayMap = true;
    s.sendEnter = false;
    s.displayPasswords = true;
    s.checkCritical = false;
    s.loadItems = true;
    s.loadNpcs = false;
    s.loadLocation = true;
    s.loadNpcDesc = false;
    s.loadItemDesc = true;
    s.loadAccounts = true;
    s.loadPcs = false;
    s.loadPackages = true;
    s.uoDirectory = "  C:\\Program Files\\UO  ";
    s.polServerDirectory = " /srv/pol";
    s.commandCharacter = " ! ";
    s.keyDelayMs = 15;
    s.clientWindowTitle = " UO Classic ";
    s.facet = 3;
    // The order is fixed and is not the field order: CheckCritical comes before DisplayPasswords
    // and CommandCharacter sits between LoadNPCS and LoadLOCATION. Key spellings such as
    // "LoadITEMS" are written exactly as shown, and text values are trimmed on the way out.
    const std::vector<std::string> expected = {
        "UODIR=C:\\Program Files\\UO",
        "POLDIR=/srv/pol",
        "StayOnTop=Yes",
        "ShowItems=No",
        "DisplayMap=Yes",
        "SendEnter=No",
        "CheckCritical=No",
        "DisplayPasswords=Yes",
        "LoadITEMS=Yes",
        "LoadNPCS=No",
        "CommandCharacter=!",
        "LoadLOCATION=Yes",
        "LoadNPCDESC=No",
        "LoadITEMDESC=Yes",
        "LoadAccounts=Yes",
        "LoadPCS=No",
        "LoadPackages=Yes",
        "KeyDelayMs=15",
        "ClientWindowTitle=UO Classic",
        "Facet=3",
    };
    EXPECT_EQ(SavedSettingsLines(s), expected);

    // Every one of the 20 keys is written even when its value is empty, as the bare "UODIR=" and
    // "POLDIR=" lines show.
    const std::vector<std::string> defaults = SavedSettingsLines(Settings{});
    ASSERT_EQ(defaults.size(), 20u);
    EXPECT_EQ(defaults[0], "UODIR=");
    EXPECT_EQ(defaults[1], "POLDIR=");
    EXPECT_EQ(defaults[10], "CommandCharacter=.");
    EXPECT_EQ(defaults[17], "KeyDelayMs=0");
    EXPECT_EQ(defaults[18], "ClientWindowTitle=Ultima Online");
    EXPECT_EQ(defaults[19], "Facet=0");
}

TEST(SettingsWriter, DefaultFileHidesPasswordsAndReadsBackAsTheBuiltInDefaults) {
    // This list has 16 lines in another order and leaves out POLDIR, KeyDelayMs, ClientWindowTitle
    // and Facet. Because it reads back as Settings{}, every value it does write must match the
    // built-in default.
    const std::vector<std::string> expected = {
        "UODIR=",         "CommandCharacter=.", "StayOnTop=No",      "ShowItems=Yes",
        "DisplayMap=No",  "SendEnter=Yes",      "CheckCritical=Yes", "DisplayPasswords=No",
        "LoadITEMS=No",   "LoadNPCS=No",        "LoadLOCATION=No",   "LoadITEMDESC=No",
        "LoadNPCDESC=No", "LoadAccounts=No",    "LoadPCS=No",        "LoadPackages=No",
    };
    EXPECT_EQ(DefaultSettingsLines(), expected);
    EXPECT_EQ(Applied(JoinCrLf(DefaultSettingsLines())), Settings{});
}

TEST(SettingsWriter, JoinEndsEveryLineWithCrLf) {
    // Every line, the last and empty ones included, gets its own CRLF; an empty list joins to an
    // empty string.
    EXPECT_EQ(JoinCrLf({}), "");
    EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(SettingsWriter, SavedTextReadsBackToTheSameSettings) {
    Settings s;
    s.stayOnTop = true;
    s.showItems = false;
    s.loadPcs = true;
    s.loadAccounts = true;
    s.uoDirectory = std::string(74, 'u');  // the longest directory that survives the 80-byte cut
    // The '=' inside the value survives the round trip because only the first '=' on a line splits
    // it.
    s.polServerDirectory = "/srv/pol=shard";
    s.commandCharacter = "!";
    s.keyDelayMs = kMaxKeyDelayMs;
    s.clientWindowTitle = "UO = Classic";
    // loadPcs and loadAccounts are both set to true. A saved LoadPCS=Yes forces accounts on when
    // read back, so PCS on with accounts off could not round-trip.
    EXPECT_EQ(Applied(JoinCrLf(SavedSettingsLines(s))), s);

    // An empty command character is written as "CommandCharacter=" and so reads back as the default.
    Settings empty;
    empty.commandCharacter = "";
    EXPECT_EQ(Applied(JoinCrLf(SavedSettingsLines(empty))).commandCharacter, ".");
}

// Each test gets its own QTemporaryDir, which is removed when the fixture is destroyed. Paths are
// handed over as std::string in the local file-name encoding produced by QFile::encodeName, and
// the helpers decode them back for Qt.
class SettingsFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const {
        return QFile::encodeName(dir_.filePath(QString::fromLatin1(name))).toStdString();
    }
    static std::string contents(const std::string& p) {
        QFile file(QFile::decodeName(QByteArray::fromStdString(p)));
        // The marker text replaces an error, so a failed read shows up in the comparison output
        // instead of aborting the test.
        if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
        return file.readAll().toStdString();
    }
    static void write(const std::string& p, const std::string& bytes) {
        QFile file(QFile::decodeName(QByteArray::fromStdString(p)));
        // ASSERT in a void helper returns only from the helper; the test itself continues.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static bool exists(const std::string& p) {
        return QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(p)));
    }

    QTemporaryDir dir_;
};

TEST_F(SettingsFileTest, SaveThenLoadGivesTheSameSettings) {
    ASSERT_TRUE(dir_.isValid());
    const std::string file = path(kSettingsFileName);
    // Longer than what is saved, so a writer that does not truncate leaves a tail behind.
    write(file, std::string(5000, 'x'));

    Settings saved;
    saved.stayOnTop = true;
    saved.sendEnter = false;
    saved.uoDirectory = "/games/uo";
    saved.polServerDirectory = "/srv/pol";
    saved.commandCharacter = "#";
    saved.keyDelayMs = 40;
    const SettingsFileResult save = SaveSettingsFile(file, saved);
    ASSERT_TRUE(save.ok) << save.error;
    // The file must hold exactly the saved text, so none of the earlier 5000 bytes may remain.
    EXPECT_EQ(contents(file), JoinCrLf(SavedSettingsLines(saved)));

    Settings loaded;
    const SettingsFileResult load = LoadSettingsFile(file, loaded);
    ASSERT_TRUE(load.ok) << load.error;
    // The file already existed, so no default file was created.
    EXPECT_FALSE(load.createdDefault);
    EXPECT_EQ(loaded, saved);
}

TEST_F(SettingsFileTest, MissingFileIsCreatedWithDefaultsAndSettingsStay) {
    ASSERT_TRUE(dir_.isValid());
    const std::string file = path(kSettingsFileName);
    Settings settings;
    settings.stayOnTop = true;
    settings.uoDirectory = "/from/window";
    const Settings before = settings;

    // For a missing file, the load writes the default file and reports success, but leaves
    // settings as they were instead of applying the defaults.
    const SettingsFileResult result = LoadSettingsFile(file, settings);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.createdDefault);
    EXPECT_EQ(settings, before);
    EXPECT_EQ(contents(file), JoinCrLf(DefaultSettingsLines()));
}

TEST_F(SettingsFileTest, FailuresLeaveSettingsAloneAndSayWhy) {
    ASSERT_TRUE(dir_.isValid());
    Settings settings;
    settings.stayOnTop = true;
    const Settings before = settings;

    // A directory where the file should be: it exists but cannot be read.
    const std::string directory = path("TheQmk.INI.d");
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(QByteArray::fromStdString(directory))));
    const SettingsFileResult unreadable = LoadSettingsFile(directory, settings);
    EXPECT_FALSE(unreadable.ok);
    EXPECT_FALSE(unreadable.createdDefault);
    EXPECT_FALSE(unreadable.error.empty());
    EXPECT_EQ(settings, before);

    // Reading for a look only never creates the file.
    const std::string missing = path("missing.ini");
    // ReadSettingsFile reports a missing file as a failure with a message, unlike
    // LoadSettingsFile.
    const SettingsFileResult lookOnly = ReadSettingsFile(missing, settings);
    EXPECT_FALSE(lookOnly.ok);
    EXPECT_FALSE(lookOnly.error.empty());
    EXPECT_FALSE(exists(missing));
    EXPECT_EQ(settings, before);

    const std::string nowhere = path("no/such/dir/TheQmk.INI");
    // The parent directories do not exist, so the save must fail without creating anything.
    const SettingsFileResult save = SaveSettingsFile(nowhere, settings);
    EXPECT_FALSE(save.ok);
    EXPECT_FALSE(save.error.empty());
    EXPECT_FALSE(exists(nowhere));

    // The default file cannot be written there either; that is reported, not claimed as created.
    const SettingsFileResult load = LoadSettingsFile(nowhere, settings);
    EXPECT_FALSE(load.ok);
    EXPECT_FALSE(load.createdDefault);
    EXPECT_FALSE(load.error.empty());
    EXPECT_EQ(settings, before);
}

}  // namespace
}  // namespace qmk
