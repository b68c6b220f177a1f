/*
 * Wraps a catalogue read in a loading window, turns its result into at most one warning, and
 * decides whether the tab's Load button can be used again; it also makes the tabs' command
 * buttons.
 */
#include "CatalogueLoad.h"

#include <QPushButton>

#include "LoadingWindow.h"
#include "TreeModel.h"

namespace qmk {

bool RunCatalogueLoad(QWidget* owner, Dialogs& dialogs, TreeModel& model, QPushButton* loadButton,
                      const std::function<CatalogueReadResult(Progress&)>& read) {
    auto* window = new LoadingWindow(owner);
    // The window is the reader's Progress, and the read runs to its end here before the model
    // hears of any change.
    const CatalogueReadResult result = read(*window);
    // The reader filled the tree behind the model's back.
    model.reset();
    window->release();
    switch (result.status) {
        case CatalogueReadResult::Status::Read: break;
        case CatalogueReadResult::Status::CannotOpen: dialogs.warning(kMessageTitle, "File access error."); break;
        case CatalogueReadResult::Status::BadLine: dialogs.warning(kMessageTitle, result.error); break;
    }
    // Read and CannotOpen both disable the button; only BadLine leaves it enabled and makes the
    // call return false.
    if (result.status != CatalogueReadResult::Status::BadLine) loadButton->setEnabled(false);
    return result.status != CatalogueReadResult::Status::BadLine;
}

QPushButton* MakeCatalogueButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace qmk
