// quillmark-cli art UODIR ITEMID OUT.png: the item picture exactly as the Item Creation tab draws it.
#include "CanvasPng.h"
#include "Subcommands.h"
#include "clientfiles/ClientDirectory.h"
#include "clientfiles/ItemPicture.h"
#include "text/TextHelpers.h"

namespace qmk::cli {

int RunArtCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    (void)out;
    // Exactly three arguments are needed (directory, item number, output path); any other count is
    // a usage error.
    if (args.size() != 3) return kExitUsage;
    const std::string& directory = args[0];
    const auto item = ParseInt32(args[1]);
    if (!item) {
        err << "quillmark-cli art: ITEMID \"" << args[1] << "\" is not a number\n";
        return kExitUsage;
    }
    // The tool draws an empty box when the files are missing; here that would hide a wrong directory.
    const std::string cut = directory.substr(0, 80);
    // Both files of the classic pair must be present; failing that, artLegacyMUL.uop alone is
    // accepted.
    const bool mul = !FindClientFile(cut, "artidx.mul").empty() && !FindClientFile(cut, "art.mul").empty();
    if (!mul && FindClientFile(cut, "artLegacyMUL.uop").empty()) {
        err << "quillmark-cli art: no artidx.mul and art.mul (nor artLegacyMUL.uop) in " << cut << '\n';
        return kExitFailure;
    }
    Canvas canvas;
    const PictureResult result = RenderItemPicture(directory, *item, kButtonFace, canvas);
    // An open error writes no PNG. Every other outcome writes the canvas first, then the notes
    // below explain a picture left empty or cut short, still with exit code 0.
    if (result.outcome == PictureOutcome::OpenError) {
        err << "quillmark-cli art: " << result.message << '\n';
        return kExitFailure;
    }
    if (!WritePng(canvas, args[2])) {
        err << "quillmark-cli art: cannot write " << args[2] << '\n';
        return kExitFailure;
    }
    switch (result.outcome) {
        case PictureOutcome::NoPicture: err << "item " << *item << " has no picture: the box stays empty\n"; break;
        case PictureOutcome::TooTall: err << "item " << *item << ": picture taller than 1024 rows refused\n"; break;
        case PictureOutcome::RunLimit: err << "item " << *item << ": a run reached 2048, drawing stopped\n"; break;
        case PictureOutcome::Truncated: err << "item " << *item << ": record cut short, drawing stopped\n"; break;
        default: break;
    }
    return kExitOk;
}

}  // namespace qmk::cli
