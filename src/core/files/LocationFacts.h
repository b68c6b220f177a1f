#pragma once
// What the running program knows about itself and its environment, for the location rule.
#include "files/LocationRule.h"

namespace qmk {

// The facts of this process: where its executable is, whether that is an installed tree (the data
// directory sits where the install step puts it, relative to the executable, so an install under any
// prefix is recognised), the settings places of the environment.
LocationFacts GatherLocationFacts(bool portable);

// The same as ChooseFileLocations(GatherLocationFacts(portable)): what both programs call at start.
FileLocations LocateFiles(bool portable);

}  // namespace qmk
