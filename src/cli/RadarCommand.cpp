// quillmark-cli radar UODIR X Y OUT.png [--facet N]: the radar map exactly as the Traveling tab draws it.
#include "CanvasPng.h"
#include "Subcommands.h"
#include "clientfiles/Facets.h"
#include "clientfiles/RadarMap.h"
#include "text/TextHelpers.h"

namespace qmk::cli {

// --facet may stand anywhere among the arguments and takes the next argument with it, so "radar
// DIR 10 20 out.png --facet 1" leaves exactly four positionals and facet 1.
int RunRadarCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    (void)out;
    Arguments positional;
    int facet = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--facet") {
            const auto n = i + 1 < args.size() ? ParseInt32(args[i + 1]) : std::nullopt;
            // A missing value, a non-number or a number outside 0 to kFacetCount - 1 gets the
            // range message and exit 2.
            if (!n || *n < 0 || *n >= kFacetCount) {
                err << "quillmark-cli radar: --facet takes a number from 0 to " << kFacetCount - 1 << '\n';
                return kExitUsage;
            }
            facet = *n;
            ++i;
        } else {
            positional.push_back(args[i]);
        }
    }
    // UODIR, X, Y and OUT in that order; X and Y reach the renderer as text and are not parsed
    // here.
    if (positional.size() != 4) return kExitUsage;
    Canvas canvas(kRadarWidth, kRadarHeight, 0);
    const RadarResult result = RenderRadarMap(positional[0], facet, positional[1], positional[2], canvas);
    if (result.outcome == RadarResult::Outcome::NotDrawn) {
        err << "quillmark-cli radar: X \"" << positional[1] << "\" is not a number above 0: the tool draws nothing\n";
        return kExitFailure;
    }
    if (result.outcome == RadarResult::Outcome::Failed) {
        err << "quillmark-cli radar: " << result.message << '\n';
        return kExitFailure;
    }
    // The PNG is written only after a drawn result, so a refused or failed render never creates or
    // replaces OUT.
    if (!WritePng(canvas, positional[3])) {
        err << "quillmark-cli radar: cannot write " << positional[3] << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace qmk::cli
