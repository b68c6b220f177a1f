/*
 * Builds the location catalogue page: the tree of places, a fixed-size radar map, and the Goto,
 * Display and Load buttons. Choosing a place stores its X, Y and Z on the form as the current
 * location. When Auto Display Map is ticked on the setup tab, choosing a place also draws its map.
 * Goto sends a command built from the stored location.
 */
#include "LocationCatalogueTab.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "CatalogueLoad.h"
#include "CatalogueTreeView.h"
#include "SetupTab.h"
#include "TreeModel.h"
#include "ZYKForm.h"
#include "catalogues/CatalogueCommands.h"

namespace qmk {

LocationCatalogueTab::LocationCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files,
                                           QWidget* parent)
    : QWidget(parent), form_(form), dialogs_(dialogs), files_(files), model_(new TreeModel(catalogue_.tree, this)) {
    setObjectName(QStringLiteral("LocationCatalogue"));

    TravelTreeView = new CatalogueTreeView(QStringLiteral("TravelTreeView"), model_, this);
    TravelTreeView->setMinimumSize(240, 200);
    TravelTreeView->setChooser([this](NodeId node) { ChooseNode(node); });

    RadarMap = new QLabel(this);
    RadarMap->setObjectName(QStringLiteral("RadarMap"));
    RadarMap->setFixedSize(320, 200);
    // The row is kept as a member so that others can add map controls beside RadarMap. The
    // trailing stretch keeps the map at the left.
    radarRow_ = new QHBoxLayout;
    radarRow_->setObjectName(QStringLiteral("RadarMapRow"));
    radarRow_->addWidget(RadarMap, 0, Qt::AlignTop);
    radarRow_->addStretch(1);

    auto* gotoButton = MakeCatalogueButton("GotoXYZ", "Goto", this);
    auto* display = MakeCatalogueButton("Display", "Display", this);
    LoadLOCATIONTXT = MakeCatalogueButton("LoadLOCATIONTXT", "Load LOCATION.TXT", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(gotoButton);
    buttons->addWidget(display);
    buttons->addWidget(LoadLOCATIONTXT);
    buttons->addStretch(1);

    auto* mapColumn = new QVBoxLayout;
    mapColumn->addLayout(radarRow_);
    mapColumn->addLayout(buttons);
    mapColumn->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TravelTreeView, 1);
    layout->addLayout(mapColumn);

    connect(gotoButton, &QPushButton::clicked, this, &LocationCatalogueTab::GotoXYZClick);
    connect(display, &QPushButton::clicked, this, &LocationCatalogueTab::DisplayClick);
    connect(LoadLOCATIONTXT, &QPushButton::clicked, this, [this] { LoadLOCATIONTXTThing(); });
}

bool LocationCatalogueTab::LoadLOCATIONTXTThing() {
    // Only a read that a bad line ended leaves nodes behind with the button still enabled: read the
    // corrected file into an empty tree rather than append a second copy of its first part.
    catalogue_.clear();
    // The model is reset right after clearing, so the view drops the old rows before the read
    // starts filling the tree again.
    model_->reset();
    const std::string path = files_.catalogueFile("location.txt");
    return RunCatalogueLoad(&form_, dialogs_, *model_, LoadLOCATIONTXT, [&](Progress& progress) {
        return ReadLocationCatalogueFile(path, progress, catalogue_);
    });
}

void LocationCatalogueTab::ChooseNode(NodeId node) {
    const LocationNodeData* record = catalogue_.recordOf(node);
    if (!record) return;  // empty space or a category
    form_.CurrentLocation = {record->X, record->Y, record->Z};
    // The map is drawn with 1, the same argument the Display button passes.
    if (form_.setupTab()->AutoDisplayMap->isChecked()) form_.DisplayMap(1);
}

void LocationCatalogueTab::GotoXYZClick() {
    const auto& here = form_.CurrentLocation;
    // Sends whatever location was chosen last; this method does no check of its own.
    form_.SendAssembled(ComposeGoto(here.X, here.Y, here.Z));
}

void LocationCatalogueTab::DisplayClick() { form_.DisplayMap(1); }

}  // namespace qmk
