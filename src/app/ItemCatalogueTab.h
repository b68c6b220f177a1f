#pragma once
// The item catalogue on the Item Creation tab: the tree, the item picture, the create and spawn commands
// for the chosen item, the tree buttons, and Search / Search Again.
#include <QWidget>

#include "catalogues/CatalogueCommands.h"
#include "catalogues/ItemCatalogue.h"
#include "catalogues/ItemSearch.h"
#include "files/FileLocations.h"
#include "ui/Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qmk {

class CatalogueTreeView;
class TreeModel;
class TZYKForm;
class UpDownEdit;

class ItemCatalogueTab final : public QWidget {
    Q_OBJECT

public:
    ItemCatalogueTab(TZYKForm& form, Dialogs& dialogs, const FileLocations& files, QWidget* parent = nullptr);

    // Reads items.txt into the tree once; the Load button is disabled afterwards. Never ends the
    // start-up sequence (a missing file is only reported).
    bool LoadITEMSTXTThing();

    // What choosing a node does (mouse press and key release in the tree, and a search hit).
    void ChooseNode(NodeId node);
    void CreateClick();
    void CreateItemAtClick();
    void CreateStackClick();
    void SpawnItemClick();
    void ItemsExpandAllClick();
    void ItemsColapseAllClick();
    void ItemsAlphaSortClick();
    void SearchClick();
    void SearchAgainClick();

    // While the page is shown, Enter in any of its controls that has no use for Enter clicks Search.
    void MakeSearchTheDefaultButtonOf(QWidget* page);

    const ItemCatalogue& catalogue() const { return catalogue_; }
    std::size_t ItemSearchPosition() const { return search_.position(); }
    CatalogueTreeView* treeView() const { return ItemsTreeView; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCommand(CreateKind kind, const UpDownEdit* amount);
    void showSearchOutcome(const ItemSearch::Outcome& outcome);

    TZYKForm& form_;
    Dialogs& dialogs_;
    const FileLocations& files_;
    ItemCatalogue catalogue_;
    ItemSearch search_;
    TreeModel* model_;

    CatalogueTreeView* ItemsTreeView;
    QLabel* ViewPort;
    QLineEdit* SearchString;
    QPushButton* Search;
    QPushButton* SearchAgain;
    UpDownEdit* CreateAmount;
    UpDownEdit* CreateAtAmount;
    UpDownEdit* CreateStackAmount;
    QPushButton* LoadITEMSTXT;
};

}  // namespace qmk
