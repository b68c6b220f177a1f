#pragma once
// The options of the Setup tab and their text file TheQmk.INI. The app copies the controls into a
// Settings, lets the reader apply the file on top (a value that is empty in the file leaves the control
// as it was), and copies the result back.
#include <string>
#include <string_view>
#include <vector>

namespace qmk {

class LineReader;

struct Settings {
    bool stayOnTop = false;
    bool showItems = true;
    bool displayMap = false;
    bool sendEnter = true;
    bool displayPasswords = false;  // passwords are shown in the clear only when the user asks for it
    bool checkCritical = true;
    bool loadItems = false;
    bool loadNpcs = false;
    bool loadLocation = false;
    bool loadNpcDesc = false;
    bool loadItemDesc = false;
    bool loadAccounts = false;
    bool loadPcs = false;
    bool loadPackages = false;
    // Directories are UTF-8, the text the file functions take (see files/PathText.h).
    std::string uoDirectory;
    std::string polServerDirectory;
    std::string commandCharacter = ".";
    int keyDelayMs = 0;  // pause between typed keys, for clients that drop keys typed at full speed
    // The text the title test looks for, for clients that title their window otherwise.
    std::string clientWindowTitle = "Ultima Online";
    int facet = 0;       // the radar map's facet: 0 Felucca ... 5 Ter Mur

    bool operator==(const Settings&) const = default;

    // The coupling of "Load PCS.TXT" with "Load ACCOUNTS.TXT": the characters can only be merged into
    // loaded accounts, so checking the first checks the second and unchecking the second unchecks the
    // first. These run only when the state changes, as a click would.
    void setLoadPcs(bool on);
    void setLoadAccounts(bool on);
};

inline constexpr const char* kSettingsFileName = "TheQmk.INI";
inline constexpr int kMaxKeyDelayMs = 1000;
inline constexpr int kLastFacet = 5;

// Applies one line of the settings file (already cut to 80 bytes) to the settings.
void ApplySettingsLine(Settings& settings, std::string_view line);
// Applies every line the reader has left.
void ApplySettingsLines(Settings& settings, LineReader& reader);
// Applies every line of a whole file's bytes, through the shared line reader.
void ApplySettingsText(Settings& settings, std::string bytes);

// The file written when none exists, and the file "Save Config" writes, one entry per line (no line
// ends; the writer ends each with CR LF).
std::vector<std::string> DefaultSettingsLines();
std::vector<std::string> SavedSettingsLines(const Settings& settings);
std::string JoinCrLf(const std::vector<std::string>& lines);

}  // namespace qmk
