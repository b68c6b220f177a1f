// The item picture and the radar map of the main window.
#include "ZYKForm.h"

namespace qmk {

// Not drawn yet: the client-file decoders come with the catalogues.
void TZYKForm::RenderID(int) {}

void TZYKForm::DisplayMap(int) {}

}  // namespace qmk
