#pragma once
// The location catalogue on the Traveling tab: the tree, the radar map of the chosen place, Goto and
// Display.
#include <QWidget>

#include "catalogues/LocationCatalogue.h"
#include "files/FileLocations.h"
#include "ui/Dialogs.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qmk {

class CatalogueTreeView;
class TreeModel;
class TZYKForm;

class LocationCatalogueTab final : public QWidget {
    Q_OBJECT

public:
    LocationCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files, QWidget* parent = nullptr);

    // Reads location.txt into the tree. A coordinate that is not a number ends the read with its error
    // shown and returns false (which ends the start-up sequence); the Load button then stays enabled and
    // a second read starts from an empty tree.
    bool LoadLOCATIONTXTThing();

    void ChooseNode(NodeId node);
    void GotoXYZClick();
    void DisplayClick();

    const LocationCatalogue& catalogue() const { return catalogue_; }
    CatalogueTreeView* treeView() const { return TravelTreeView; }
    // The row that holds RadarMap, with room beside it for more controls of the map.
    QHBoxLayout* radarRow() const { return radarRow_; }

private:
    TZYKForm& form_;
    Dialogs& dialogs_;
    const FileLocations& files_;
    LocationCatalogue catalogue_;
    TreeModel* model_;

    CatalogueTreeView* TravelTreeView;
    QLabel* RadarMap;
    QHBoxLayout* radarRow_;
    QPushButton* LoadLOCATIONTXT;
};

}  // namespace qmk
