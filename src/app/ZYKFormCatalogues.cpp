// The catalogue parts of the Item Creation, Traveling and NPCs tabs, above each tab's command buttons,
// and their start-up loads.
#include <QBoxLayout>

#include "ItemCatalogueTab.h"
#include "LocationCatalogueTab.h"
#include "NpcCatalogueTab.h"
#include "ZYKForm.h"

namespace qmk {

void TZYKForm::BuildCatalogue(std::string_view tab, QBoxLayout* into) {
    QWidget* page = into->parentWidget();
    if (tab == "Items") {
        auto* items = new ItemCatalogueTab(*this, *services_.dialogs, services_.files, page);
        into->addWidget(items);
        items->MakeSearchTheDefaultButtonOf(page);
        RegisterStartupLoader("LoadItems", [items] { return items->LoadITEMSTXTThing(); });
    } else if (tab == "Traveling") {
        auto* locations = new LocationCatalogueTab(*this, *services_.dialogs, services_.files, page);
        into->addWidget(locations);
        RegisterStartupLoader("LoadLocation", [locations] { return locations->LoadLOCATIONTXTThing(); });
    } else if (tab == "NPCs") {
        auto* npcs = new NpcCatalogueTab(*this, *services_.dialogs, services_.files, page);
        into->addWidget(npcs);
        RegisterStartupLoader("LoadNPCS", [npcs] { return npcs->LoadNPCSTXTThing(); });
    }
}

}  // namespace qmk
