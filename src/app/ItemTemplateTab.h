#pragma once
// The "Edit Items" tab: the server's item templates in a tree, the picked template's number and properties
// on the General and Scripts sub-tabs, and every property line the reader did not know in the Unknown box.
// A viewer: the fields accept typing but nothing keeps it, and the Save button stays disabled.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "templates/ItemdescReader.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace qmk {

class Dialogs;
class TreeModel;

class ItemTemplateTab final : public QWidget {
public:
    // polServerDirectory gives the Setup tab's POL directory at the moment a load needs it.
    ItemTemplateTab(Dialogs& dialogs, std::function<std::string()> polServerDirectory, QWidget* parent = nullptr);

    // Reads <POL directory>/config/itemdesc.cfg once per run; "File access error." when it cannot be opened.
    void LoadITEMDESCCFGThing();
    void AlphaSortItemsClick();

    const ItemTemplates& templates() const { return templates_; }
    bool ItemTemplatesLoaded = false;

    QTreeView* ITEMDESCTreeView;
    QPushButton* LoadITEMDESCCFG;
    QPushButton* AlphaSortItems;
    QPushButton* SaveEditItems;
    QTabWidget* ItemPages;
    QPlainTextEdit* UnknownProp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowNode(NodeId node);

    Dialogs& dialogs_;
    std::function<std::string()> polServerDirectory_;
    ItemTemplates templates_;
    TreeModel* model_;
    std::vector<std::pair<QLineEdit*, std::string ItemTemplateRecord::*>> fields_;
};

}  // namespace qmk
