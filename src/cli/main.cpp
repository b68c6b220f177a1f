// quillmark-cli: the tool's file handling and command typing without its window, one subcommand per job.
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "CliLocations.h"
#include "Subcommands.h"
#include "text/TextHelpers.h"

namespace qmk::cli {
namespace {

// A new subcommand is one more line here and a RunXxxCommand in a file of its own.
constexpr Subcommand kSubcommands[] = {
    {"settings", "FILE", "print the options read from the settings file FILE as JSON", RunSettingsCommand},
    {"send", "[--no-enter] [--] WORD...",
     "type the words, joined by single blanks, into the game client as a command button does, with the\n"
     "      command character, the Enter option and the client window title of the tool's TheQmk.INI (the\n"
     "      current directory's with --portable or from a build folder)",
     RunSendCommand},
    {"paths", "",
     "print where the tool reads its settings file and its catalogues, as JSON (with --portable before\n"
     "      the subcommand, as a --portable start of the tool would)",
     RunPathsCommand},
    {"dump", "KIND FILE", "print the tree the tool reads from FILE as JSON (quillmark-cli dump, for the kinds)",
     RunDumpCommand},
    {"count", "KIND FILE",
     "read FILE as the tool does and print only {\"nodes\": N, \"records\": R} (quillmark-cli count, for the kinds)",
     RunCountCommand},
    {"resave-accounts", "POLDIR [--with-characters] [--save-characters]",
     "read POLDIR/data/accounts.txt (merging pcs.txt) and write it back as the Save button does", RunResaveAccountsCommand},
    {"art", "UODIR ITEMID OUT.png", "write the item picture the tool draws for ITEMID (135 x 202) as a PNG file",
     RunArtCommand},
    {"radar", "UODIR X Y OUT.png [--facet N]",
     "write the radar map the tool draws around X, Y (320 x 200) as a PNG file; N: 0 Felucca (default),\n"
     "      1 Trammel, 2 Ilshenar, 3 Malas, 4 Tokuno, 5 Ter Mur",
     RunRadarCommand},
    {"items-from-client", "UODIR OUT",
     "write an items catalogue in the tool's format to OUT from the client's tiledata.mul in UODIR", RunItemsFromClientCommand},
};

// Each subcommand gets its name and argument pattern on one line and its summary indented below;
// summaries that run over several lines carry their own six-blank indent.
void PrintUsage(std::ostream& to) {
    to << "usage: quillmark-cli SUBCOMMAND [ARGUMENTS]\n       quillmark-cli --version\n\nsubcommands:\n";
    for (const Subcommand& command : kSubcommands) {
        to << "  " << command.name << ' ' << command.arguments << "\n      " << command.summary << '\n';
    }
}

int Dispatch(std::span<char*> argv) {
    // No subcommand at all: usage on stderr and exit 2.
    if (argv.size() < 2) {
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    const std::string_view name = argv[1];
    // Help goes to stdout with exit 0 because it was asked for; every other usage print goes to
    // stderr.
    if (name == "-h" || name == "--help" || name == "help") {
        PrintUsage(std::cout);
        return kExitOk;
    }
    // --version has to be checked before the general dash check below, which would otherwise
    // reject it.
    if (name == "--version") {
        std::cout << "quillmark-cli " << QUILLMARK_VERSION << '\n';
        return kExitOk;
    }
    // Any other word starting with a dash is an option this tool lacks; a lone "-" is not caught
    // here and ends as an unknown subcommand.
    if (name.size() > 1 && name[0] == '-') {
        std::cerr << "quillmark-cli: unknown option \"" << name << "\"\n";
        PrintUsage(std::cerr);
        return kExitUsage;
    }
    for (const Subcommand& command : kSubcommands) {
        if (name != command.name) continue;
        // The subcommand sees only the words after its own name.
        const Arguments args(argv.begin() + 2, argv.end());
        const int code = command.run(args, std::cout, std::cerr);
        // kExitUsageShown becomes exit 2 with no further text, since the subcommand printed its
        // own usage; plain kExitUsage adds the one-line usage of this subcommand only, not the
        // whole list.
        if (code == kExitUsageShown) return kExitUsage;
        if (code == kExitUsage)
            std::cerr << "usage: quillmark-cli " << command.name << ' ' << command.arguments << '\n';
        return code;
    }
    std::cerr << "quillmark-cli: unknown subcommand \"" << name << "\"\n";
    PrintUsage(std::cerr);
    return kExitUsage;
}

}  // namespace
}  // namespace qmk::cli

int main(int argc, char** argv) {
    // Numbers in the files are read with the user's thousands separator, as the tool itself does.
    qmk::TakeThousandsSeparatorFromSystemLocale();
    // --portable before the subcommand: the tool's own files in the current directory.
    if (argc >= 2 && std::string_view(argv[1]) == "--portable") {
        // Set before Dispatch, so the subcommand run next already uses the portable locations.
        qmk::cli::UsePortableLocations(true);
        // Drops --portable by moving the program name into its slot and starting the array one
        // later: "quillmark-cli --portable paths" becomes argc 2 with argv[1] "paths", so Dispatch
        // needs no knowledge of the option.
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    return qmk::cli::Dispatch(std::span<char*>(argv, static_cast<std::size_t>(argc)));
}
