/*
 * Builds the NPC catalogue page: the tree of NPCs beside the Create, Spawn and Load buttons.
 * Choosing a node that has a record stores its name on the form. Both commands trim that stored
 * name, write the trimmed copy back and send the command built from it.
 */
#include "NpcCatalogueTab.h"

#include <QBoxLayout>
#include <QPushButton>

#include "CatalogueLoad.h"
#include "CatalogueTreeView.h"
#include "TreeModel.h"
#include "ZYKForm.h"
#include "catalogues/CatalogueCommands.h"
#include "text/Trim.h"

namespace qmk {

NpcCatalogueTab::NpcCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files, QWidget* parent)
    : QWidget(parent), form_(form), dialogs_(dialogs), files_(files), model_(new TreeModel(catalogue_.tree, this)) {
    setObjectName(QStringLiteral("NpcCatalogue"));

    NPCsTreeView = new CatalogueTreeView(QStringLiteral("NPCsTreeView"), model_, this);
    NPCsTreeView->setMinimumSize(240, 180);
    NPCsTreeView->setChooser([this](NodeId node) { ChooseNode(node); });

    auto* createNpc = MakeCatalogueButton("CreateNPC", "Create NPC", this);
    auto* spawnNpc = MakeCatalogueButton("SpawnNPC", "Spawn NPC", this);
    LoadNPCSTXT = MakeCatalogueButton("LoadNPCSTXT", "Load NPCS.TXT", this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(createNpc);
    buttons->addWidget(spawnNpc);
    buttons->addWidget(LoadNPCSTXT);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NPCsTreeView, 1);
    layout->addLayout(buttons);

    connect(createNpc, &QPushButton::clicked, this, &NpcCatalogueTab::CreateNPCClick);
    connect(spawnNpc, &QPushButton::clicked, this, &NpcCatalogueTab::SpawnNPCClick);
    connect(LoadNPCSTXT, &QPushButton::clicked, this, [this] { LoadNPCSTXTThing(); });
}

// Resolves npcs.txt through the file locations and hands the read, the model and the Load button
// to RunCatalogueLoad.
bool NpcCatalogueTab::LoadNPCSTXTThing() {
    const std::string path = files_.catalogueFile("npcs.txt");
    return RunCatalogueLoad(&form_, dialogs_, *model_, LoadNPCSTXT, [&](Progress& progress) {
        return ReadNpcCatalogueFile(path, progress, catalogue_);
    });
}

void NpcCatalogueTab::ChooseNode(NodeId node) {
    // A group or empty space leaves the current name unchanged.
    if (const NpcNodeData* record = catalogue_.recordOf(node)) form_.CurrentNpcName = record->Name;
}

// Trims both ends and stores the result back on the form, so later reads see the trimmed name too;
// for example, "  guard " becomes "guard".
std::string NpcCatalogueTab::trimmedCurrentName() {
    form_.CurrentNpcName = TrimBoth(form_.CurrentNpcName);
    return form_.CurrentNpcName;
}

void NpcCatalogueTab::CreateNPCClick() { form_.SendAssembled(ComposeCreateNpc(trimmedCurrentName())); }
void NpcCatalogueTab::SpawnNPCClick() { form_.SendAssembled(ComposeSpawnNpc(trimmedCurrentName())); }

}  // namespace qmk
