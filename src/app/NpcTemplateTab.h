#pragma once
// The "Edit NPCs" tab: the server's NPC templates in a tree, and the picked template's fields, skills and
// spells on six pages. Every change in a control goes at once into the record of the selected template;
// nothing is ever written back to the file (the Save button stays disabled).
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "templates/NpcdescReader.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;

namespace qmk {

class Dialogs;
class TreeModel;

class NpcTemplateTab final : public QWidget {
public:
    // polServerDirectory gives the Setup tab's POL directory at the moment a load needs it.
    NpcTemplateTab(Dialogs& dialogs, std::function<std::string()> polServerDirectory, QWidget* parent = nullptr);

    // Reads <POL directory>/config/npcdesc.cfg once per run; a missing file gives an empty tree, silently.
    // The argument has no effect.
    void LoadNPCDESCThing(int unused);
    void ShowNpcTemplate(const NpcTemplateRecord& record);

    const NpcTemplates& templates() const { return templates_; }
    bool NpcTemplatesLoaded = false;

    QTreeView* EditNPCTreeView;
    QPushButton* LoadNPCDESC;
    QPushButton* SaveNPCDESCCFG;
    QTabWidget* PageControl2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPages();
    QLineEdit* AddEdit(const char* name, std::function<void(std::string)> store);
    QCheckBox* AddCheckBox(const char* name, const char* caption, std::size_t spell);
    NpcTemplateRecord* SelectedRecord();
    void EditNPCTreeViewMouseDown(const QPoint& position);
    void EditNPCTreeViewKeyUp();
    void EnableEditors();

    Dialogs& dialogs_;
    std::function<std::string()> polServerDirectory_;
    NpcTemplates templates_;
    TreeModel* model_;
    std::vector<QLineEdit*> fieldEdits_;  // as kNpcFieldControls
    std::vector<QLineEdit*> skillEdits_;
    std::vector<QCheckBox*> spellBoxes_;
    std::vector<QWidget*> editors_;
};

}  // namespace qmk
