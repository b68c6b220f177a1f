#pragma once
// The NPC catalogue on the NPCs tab: the tree of NPC names and Create NPC / Spawn NPC for the chosen one.
#include <QWidget>

#include "catalogues/NpcCatalogue.h"
#include "files/FileLocations.h"
#include "ui/Dialogs.h"

class QPushButton;

namespace qmk {

class CatalogueTreeView;
class TreeModel;
class TZYKForm;

class NpcCatalogueTab final : public QWidget {
    Q_OBJECT

public:
    NpcCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files, QWidget* parent = nullptr);

    // Reads npcs.txt into the tree once; the Load button is disabled afterwards.
    bool LoadNPCSTXTThing();

    void ChooseNode(NodeId node);
    void CreateNPCClick();
    void SpawnNPCClick();

    const NpcCatalogue& catalogue() const { return catalogue_; }
    CatalogueTreeView* treeView() const { return NPCsTreeView; }

private:
    // The name is typed trimmed and kept trimmed.
    std::string trimmedCurrentName();

    TZYKForm& form_;
    Dialogs& dialogs_;
    const FileLocations& files_;
    NpcCatalogue catalogue_;
    TreeModel* model_;

    CatalogueTreeView* NPCsTreeView;
    QPushButton* LoadNPCSTXT;
};

}  // namespace qmk
