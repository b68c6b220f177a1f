/*
 * Tests load the item, location and NPC catalogues into their tree views and check the commands
 * each tab types into the client window. Catalogue files are written with CRLF lines into the
 * fixture's temporary directory, and the form reads them either at start-up, when the settings say
 * so, or when a load button is clicked. Picking a node by mouse or key sets the form's current
 * item id, location or NPC name. The command buttons build their text from those values and the
 * fake window system records it; typed() returns and clears that record. Refusals show up as
 * dialogs or status-bar messages, never as typed text.
 */
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CatalogueTreeView.h"
#include "FormFixture.h"
#include "ItemCatalogueTab.h"
#include "LocationCatalogueTab.h"
#include "NpcCatalogueTab.h"
#include "SetupTab.h"
#include "TreeModel.h"

namespace qmk::testing {
namespace {

// Pads the name to 50 columns before the id, so "Gold Coin", with 9 characters, gets 41 spaces;
// names must be at most 50 characters.
std::string ItemLine(const std::string& name, const std::string& id) { return "I=" + name + std::string(50 - name.size(), ' ') + id; }

// Tree order: 0 Weapons, 1 Swords, 2 Blades, 3 Longsword, 4 Broadsword, 5 Gold, 6 Gold Coin, 7 Bad Number
const std::string kItems = "// items\r\nG=Weapons\r\nC=Swords\r\nS=Blades\r\n" + ItemLine("Longsword", "0F61") + "\r\n" +
                           ItemLine("Broadsword", "0F5E") + "\r\nS=Gold\r\n" + ItemLine("Gold Coin", "0EED") + "\r\n" +
                           ItemLine("Bad Number", "ZZZZ") + "\r\n";
// Location lines are a name, a comma, then X, Y and Z separated by runs of spaces; Z may be
// negative.
const std::string kLocations = "C=Towns\r\nS=Britain\r\nL=Market,512   768   5\r\nL=Bank,1434  1699  -5\r\n";
// The X field "abc" is not a number, so reading stops with an error after Towns, Britain and
// Market.
const std::string kBadLocations = "C=Towns\r\nS=Britain\r\nL=Market,512   768   5\r\nL=Broken,abc   768   5\r\n";
const std::string kNpcs = "C=Monsters\r\nN=orc\r\nN=troll\r\n";

class CatalogueTabsTest : public FormFixture {
protected:
    void write(const char* name, const std::string& content) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }
    ItemCatalogueTab* items() { return find<ItemCatalogueTab>("ItemCatalogue"); }
    LocationCatalogueTab* locations() { return find<LocationCatalogueTab>("LocationCatalogue"); }
    NpcCatalogueTab* npcs() { return find<NpcCatalogueTab>("NpcCatalogue"); }

    // Shows the tree's tab, opens every node and presses the mouse on the node at a tree-order position.
    void pressOn(CatalogueTreeView* view, std::size_t position) {
        // A view on a hidden tab has no geometry to click, so the tab that holds it is shown
        // first.
        QTabWidget* tabs = form->pageControl();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(view)) tabs->setCurrentIndex(i);
        // Every node is expanded so that any tree-order position has a visible row.
        view->expandAll();
        const QModelIndex index = view->treeModel()->indexOf(view->treeModel()->tree().nodeAt(position));
        ASSERT_TRUE(index.isValid());
        view->scrollTo(index);
        // Press and release are sent separately, so whichever event the view picks on, it sees
        // both.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    std::string typed() {
        // Returns what was typed into the client window since the last call, then clears the
        // record.
        std::string text = windows.typedInto(kClient);
        windows.clearTyped();
        return text;
    }
    std::string selectedText(CatalogueTreeView* view) {
        return view->treeModel()->tree().text(view->treeModel()->nodeOf(view->currentIndex()));
    }
};

TEST_F(CatalogueTabsTest, StartupLoadsFillTheThreeTreesOnceAndDisableTheirButtons) {
    write("items.txt", kItems);
    write("location.txt", kLocations);
    write("npcs.txt", kNpcs);
    writeSettings("LoadITEMS=Yes\r\nLoadNPCS=Yes\r\nLoadLOCATION=Yes\r\n");
    create();
    EXPECT_TRUE(dialogs.shown.empty());
    // Every line but the comment becomes a node: 8 items, 4 locations and 3 NPCs.
    EXPECT_EQ(items()->catalogue().nodeCount(), 8u);
    EXPECT_EQ(locations()->catalogue().tree.size(), 4u);
    EXPECT_EQ(npcs()->catalogue().tree.size(), 3u);
    for (const char* button : {"LoadITEMSTXT", "LoadLOCATIONTXT", "LoadNPCSTXT"})
        EXPECT_FALSE(find<QPushButton>(button)->isEnabled()) << button;
    // Only the Weapons group is at the top level.
    EXPECT_EQ(items()->treeView()->model()->rowCount(), 1) << "the view shows the loaded tree";
    EXPECT_EQ(form->findChildren<QDialog*>(QStringLiteral("LoadingWindow")).size(), 0)
        << "the loading windows are gone once the event loop ran";
}

TEST_F(CatalogueTabsTest, ABadLocationLineEndsTheStartupSequenceAndACorrectedFileReadsWhole) {
    write("items.txt", kItems);
    write("location.txt", kBadLocations);
    write("npcs.txt", kNpcs);
    writeSettings("LoadITEMS=Yes\r\nLoadNPCS=Yes\r\nLoadLOCATION=Yes\r\n");
    create();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // At start-up the NPCs load first, then the locations; the bad location line shows one error
    // and stops the sequence, so the items never load.
    EXPECT_EQ(dialogs.shown[0].text, "'abc' is not a valid integer value");
    EXPECT_EQ(npcs()->catalogue().tree.size(), 3u) << "loaded before the locations";
    EXPECT_EQ(locations()->catalogue().tree.size(), 3u) << "the nodes before the bad line stay";
    EXPECT_EQ(items()->catalogue().nodeCount(), 0u) << "the items come after the locations";
    EXPECT_TRUE(find<QPushButton>("LoadITEMSTXT")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("LoadLOCATIONTXT")->isEnabled());

    write("location.txt", kLocations);
    click("LoadLOCATIONTXT");
    // A reload replaces the tree: 4 nodes, not the 3 kept from the failed read plus 4.
    EXPECT_EQ(locations()->catalogue().tree.size(), 4u) << "read anew, not appended to the first part";
    EXPECT_FALSE(find<QPushButton>("LoadLOCATIONTXT")->isEnabled());
    click("LoadITEMSTXT");
    EXPECT_EQ(items()->catalogue().nodeCount(), 8u);
}

TEST_F(CatalogueTabsTest, AMissingFileWarnsOnceAndDisablesItsButton) {
    // No catalogue files exist here, so the load must fail.
    create();
    click("LoadNPCSTXT");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "File access error.");
    EXPECT_FALSE(find<QPushButton>("LoadNPCSTXT")->isEnabled());
    EXPECT_TRUE(npcs()->catalogue().tree.empty());
}

TEST_F(CatalogueTabsTest, ChoosingAnItemThenTheCreateAndSpawnCommands) {
    write("items.txt", kItems);
    create();
    click("LoadITEMSTXT");
    CatalogueTreeView* view = items()->treeView();

    click("Create");
    // With no item picked, Create types nothing but explains why on the status bar.
    EXPECT_EQ(typed(), "") << "no item chosen: nothing typed";
    EXPECT_EQ(status(), QStringLiteral("Nothing typed: choose an item first.")) << "but the click answers";
    click("SpawnItem");
    // Spawn still types its command, with an empty id after the space.
    EXPECT_EQ(typed(), ".spawnitem \r");

    pressOn(view, 6);  // Gold Coin
    EXPECT_EQ(form->CurrentItemId, "0EED");
    click("Create");
    // The hex id 0EED is converted to decimal, 14·256 + 14·16 + 13 = 3821, and the default amount
    // is 1.
    EXPECT_EQ(typed(), ".create 3821 1\r");
    find<QLineEdit>("CreateAtAmount")->setText(QStringLiteral("25"));
    click("CreateItemAt");
    // CreateAt takes its amount from its own field, not from CreateAmount.
    EXPECT_EQ(typed(), ".createat 3821 25\r");
    click("CreateStack");
    EXPECT_EQ(typed(), ".createstack 3821 1\r");
    click("SpawnItem");
    EXPECT_EQ(typed(), ".spawnitem 0EED\r");

    // A group node leaves the current id as it was, while a sub-category clears it.
    pressOn(view, 0);  // a group: nothing changes
    EXPECT_EQ(form->CurrentItemId, "0EED");
    pressOn(view, 5);  // a sub-category: no number
    EXPECT_EQ(form->CurrentItemId, "");
    form->statusBar()->clearMessage();
    click("CreateStack");
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(status(), QStringLiteral("Nothing typed: choose an item first."));
    EXPECT_TRUE(dialogs.shown.empty());

    // By keyboard: the selected node when a key is released.
    view->setCurrentIndex(view->treeModel()->indexOf(view->treeModel()->tree().nodeAt(7)));
    // The pick follows the key release; only the release is sent, so the current node stays at
    // position 7.
    QTest::keyRelease(view, Qt::Key_Down);
    EXPECT_EQ(form->CurrentItemId, "ZZZZ");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The id is converted as a '$'-prefixed hex text, and a bad one raises a dialog as soon as it
    // is picked.
    EXPECT_EQ(dialogs.shown[0].text, "'$ZZZZ' is not a valid integer value");
    click("Create");
    EXPECT_EQ(typed(), "") << "a conversion error types nothing";
    // Create tries the conversion again and shows a second dialog.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    click("SpawnItem");
    EXPECT_EQ(typed(), ".spawnitem ZZZZ\r") << "spawn types the text unconverted";
}

TEST_F(CatalogueTabsTest, EnterInTheSearchFieldSearchesAndSearchAgainFollowsTheSortedTree) {
    write("items.txt", kItems);
    create();
    click("LoadITEMSTXT");
    CatalogueTreeView* view = items()->treeView();
    form->pageControl()->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("Items")));
    auto* search = find<QLineEdit>("SearchString");
    search->setFocus();
    // Surrounding spaces and upper case are ignored, and Return in the field presses Search.
    QTest::keyClicks(search, QStringLiteral(" GOLD "));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(selectedText(view), "Gold") << "Enter clicks Search";
    // The search position is the hit's tree-order position, 5 for Gold.
    EXPECT_EQ(items()->ItemSearchPosition(), 5u);
    EXPECT_EQ(form->CurrentItemId, "");
    click("SearchAgain");
    EXPECT_EQ(selectedText(view), "Gold Coin");
    EXPECT_EQ(form->CurrentItemId, "0EED");
    EXPECT_TRUE(dialogs.shown.empty());
    click("SearchAgain");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "No more matches.");
    // After "No more matches." the position goes back to 0, so the next Search Again starts from
    // the top.
    EXPECT_EQ(items()->ItemSearchPosition(), 0u);

    // Sorted: Weapons, Swords, Blades, Broadsword, Longsword, Gold, Bad Number, Gold Coin
    click("ItemsAlphaSort");
    search->setText(QStringLiteral("sword"));
    click("Search");
    // The first hit in sorted order is the Swords category, matched as a substring without case.
    EXPECT_EQ(selectedText(view), "Swords");
    click("SearchAgain");
    EXPECT_EQ(selectedText(view), "Broadsword");
    // The view expands the hit's parent so the selected node can be seen.
    EXPECT_TRUE(view->isExpanded(view->currentIndex().parent())) << "the hit is shown";
    click("SearchAgain");
    EXPECT_EQ(selectedText(view), "Longsword");
    EXPECT_EQ(form->CurrentItemId, "0F61");
    search->setText(QStringLiteral("nothing"));
    click("Search");
    EXPECT_EQ(dialogs.shown.back().text, "Not found.");
}

TEST_F(CatalogueTabsTest, EnterWhereNoControlUsesItSearchesButAFocusedButtonKeepsIt) {
    write("items.txt", kItems);
    create();
    click("LoadITEMSTXT");
    // Keys go to the focused control: the window must be active for focus to move.
    form->activateWindow();
    // Without an active window, setFocus does not give focus, and the key clicks would go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    find<QLineEdit>("SearchString")->setText(QStringLiteral("coin"));
    find<QLineEdit>("CreateAmount")->setFocus();
    // Enter in a field that has no use for it runs the item search.
    QTest::keyClick(find<QLineEdit>("CreateAmount"), Qt::Key_Return);
    EXPECT_EQ(selectedText(items()->treeView()), "Gold Coin") << "Enter in an amount searches";
    EXPECT_EQ(typed(), "");
    find<QPushButton>("Create")->setFocus();
    QTest::keyClick(find<QPushButton>("Create"), Qt::Key_Return);
    // A focused button takes Enter itself instead of starting a search.
    EXPECT_EQ(typed(), ".create 3821 1\r") << "Enter on a focused button clicks that button";
    EXPECT_TRUE(dialogs.shown.empty());
    find<QLineEdit>("SearchString")->setText(QStringLiteral("nothing"));
    items()->treeView()->setFocus();
    // The keypad Enter key in the tree also searches.
    QTest::keyClick(items()->treeView(), Qt::Key_Enter);
    ASSERT_EQ(dialogs.shown.size(), 1u) << "Enter in the tree searches";
    EXPECT_EQ(dialogs.shown[0].text, "Not found.");
}

TEST_F(CatalogueTabsTest, TreeButtonsExpandCollapseAndSortEveryLevel) {
    write("items.txt", kItems);
    create();
    click("LoadITEMSTXT");
    CatalogueTreeView* view = items()->treeView();
    // The tester checks the model's consistency on every change made by expand, collapse and sort,
    // and fails the test at once on a breach.
    QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TreeModel* model = view->treeModel();
    const QModelIndex blades = model->indexOf(model->tree().nodeAt(2));
    click("ItemsExpandAll");
    EXPECT_TRUE(view->isExpanded(blades));
    click("ItemsColapseAll");
    EXPECT_FALSE(view->isExpanded(blades));
    EXPECT_FALSE(view->isExpanded(model->index(0, 0)));
    click("ItemsAlphaSort");
    // Sorting orders the children of every level: Broadsword now comes before Longsword, and Bad
    // Number before Gold Coin.
    EXPECT_EQ(model->tree().text(model->tree().nodeAt(3)), "Broadsword");
    EXPECT_EQ(model->tree().text(model->tree().nodeAt(6)), "Bad Number");
    // Sorting moves nodes but neither adds nor loses any.
    EXPECT_EQ(items()->catalogue().nodeCount(), 8u);
}

TEST_F(CatalogueTabsTest, ChoosingALocationThenGotoAndDisplay) {
    write("location.txt", kLocations);
    create();
    click("LoadLOCATIONTXT");
    click("Display");
    EXPECT_EQ(status(), QStringLiteral("No map drawn: choose a location first."));
    click("GotoXYZ");
    // With no location chosen, X, Y and Z are empty, so the command word is followed by three
    // spaces: one before each empty coordinate.
    EXPECT_EQ(typed(), ".goxyz   \r") << "nothing chosen: the command word and two blanks";
    pressOn(locations()->treeView(), 0);  // a category: nothing
    EXPECT_EQ(form->CurrentLocation.X, "");
    pressOn(locations()->treeView(), 2);
    // Position 2 is Market; its coordinates are kept as the file's text.
    EXPECT_EQ(form->CurrentLocation.X, "512");
    EXPECT_EQ(form->CurrentLocation.Y, "768");
    EXPECT_EQ(form->CurrentLocation.Z, "5");
    click("GotoXYZ");
    EXPECT_EQ(typed(), ".goxyz 512 768 5\r");
    find<QLineEdit>("CommandCharacter")->setText(QStringLiteral(" "));
    click("GotoXYZ");
    // The command character replaces the leading dot untrimmed, so even a space is used as it
    // stands.
    EXPECT_EQ(typed(), " goxyz 512 768 5\r") << "the command character as it stands";
    EXPECT_NE(find<QLabel>("RadarMap"), nullptr);
    // The map and viewport labels have fixed sizes of 320 by 200 and 135 by 202.
    EXPECT_EQ(find<QLabel>("RadarMap")->size(), QSize(320, 200));
    EXPECT_EQ(find<QLabel>("ViewPort")->size(), QSize(135, 202));
}

TEST_F(CatalogueTabsTest, ChoosingAnNpcThenCreateAndSpawn) {
    write("npcs.txt", kNpcs);
    create();
    click("CreateNPC");
    // Before any load the NPC name is empty, and the command is still typed.
    EXPECT_EQ(typed(), ".createnpc \r");
    click("LoadNPCSTXT");
    pressOn(npcs()->treeView(), 1);
    EXPECT_EQ(form->CurrentNpcName, "orc");
    click("CreateNPC");
    EXPECT_EQ(typed(), ".createnpc orc\r");
    click("SpawnNPC");
    EXPECT_EQ(typed(), ".spawn orc\r");
    form->CurrentNpcName = "  troll ";
    click("SpawnNPC");
    // The name is trimmed when used, and the trimmed form is stored back into CurrentNpcName.
    EXPECT_EQ(typed(), ".spawn troll\r");
    EXPECT_EQ(form->CurrentNpcName, "troll") << "kept trimmed";
}

}  // namespace
}  // namespace qmk::testing
