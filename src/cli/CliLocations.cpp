/*
 * Keeps the --portable choice in one file-level flag, which every later CliFileLocations call
 * reads.
 */
#include "CliLocations.h"

#include "files/LocationFacts.h"

namespace qmk::cli {

namespace {
bool portableLocations = false;
}  // namespace

void UsePortableLocations(bool portable) { portableLocations = portable; }

FileLocations CliFileLocations() { return LocateFiles(portableLocations); }

}  // namespace qmk::cli
