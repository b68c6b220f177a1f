#pragma once
// The subcommands of quillmark-cli. Each one gets the arguments after its name and returns the exit
// code; it reports problems on err itself. Returning kExitUsage makes the dispatcher print the usage.
#include <ostream>
#include <string>
#include <vector>

namespace qmk::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
// Wrong arguments, and the subcommand has printed its own usage already: exit 2 without the general one.
inline constexpr int kExitUsageShown = -2;

using Arguments = std::vector<std::string>;

struct Subcommand {
    const char* name;
    const char* arguments;  // shown after the name in the usage
    const char* summary;
    int (*run)(const Arguments& args, std::ostream& out, std::ostream& err);
};

int RunSettingsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunSendCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunDumpCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunCountCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunResaveAccountsCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunArtCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunRadarCommand(const Arguments& args, std::ostream& out, std::ostream& err);
int RunItemsFromClientCommand(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace qmk::cli
