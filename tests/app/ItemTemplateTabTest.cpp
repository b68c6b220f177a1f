// The Edit Items tab driven through its real widgets: the start-up load, picking a template, the Unknown
// box, AlphaSort and a missing file.
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>

#include "FormFixture.h"
#include "ItemTemplateTab.h"

namespace qmk::testing {
namespace {

// Fixture that starts the main window with settings naming a server directory and LoadITEMDESC on,
// then brings the Edit Items tab to the front.
class ItemTemplateTabTest : public FormFixture {
protected:
    void createWithPolDir(const QString& polDir) {
        // LoadITEMDESC=Yes makes create() read config/itemdesc.cfg during start-up, so the tree is
        // already filled when the test looks at it.
        writeSettings("POLDIR=" + polDir.toStdString() + "\r\nLoadITEMDESC=Yes\r\n");
        create();
        // dynamic_cast yields null if the widget named EditItemDesc is not an ItemTemplateTab, and
        // the ASSERT then stops the test.
        tab = dynamic_cast<ItemTemplateTab*>(find<QWidget>("EditItemDesc"));
        ASSERT_NE(tab, nullptr);
        form->pageControl()->setCurrentWidget(tab);
        tree = find<QTreeView>("ITEMDESCTreeView");
    }
    void createWithTemplates(const std::string& itemdesc) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pol/config")));
        QFile file(dir.filePath(QStringLiteral("pol/config/itemdesc.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(itemdesc.data(), static_cast<qint64>(itemdesc.size()));
        file.close();
        createWithPolDir(dir.filePath(QStringLiteral("pol")));
    }
    // Clicks the centre of the row's rectangle in the viewport, so the pick goes through the
    // view's real mouse handling.
    void pressOnRow(int row) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualRect(tree->model()->index(row, 0)).center());
    }
    QString rowText(int row) const { return tree->model()->index(row, 0).data().toString(); }
    std::string text(const char* edit) { return find<QLineEdit>(edit)->text().toStdString(); }

    ItemTemplateTab* tab = nullptr;
    QTreeView* tree = nullptr;
};

TEST_F(ItemTemplateTabTest, PickingShowsTheTemplateAndUnknownLinesStayListed) {
    // Two records: an Item with tab-separated keys, two of which have no field, and a Container
    // indented with spaces.
    createWithTemplates(
        "Item 0x1F03\n{\n\tName\trobe\n\tGraphic\t0x1F03\n\tLockable 1\n\tBlocksCastingIfInHand 0\n}\n"
        "Container 0x0E75\n{\n    Name    backpack\n    Gump    0x003C\n    Script  bag\n}\n");
    ASSERT_EQ(tree->model()->rowCount(), 2);
    EXPECT_FALSE(find<QPushButton>("LoadITEMDESCCFG")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("SaveEditItems")->isEnabled());
    // Lines with no matching field are gathered into the Unknown box, one per line; later picks
    // leave that text as it is.
    EXPECT_EQ(find<QPlainTextEdit>("UnknownProp")->toPlainText(),
              QStringLiteral("Lockable 1\nBlocksCastingIfInHand 0"));

    pressOnRow(0);
    EXPECT_EQ(text("ItemNumberField"), "0x1F03");
    EXPECT_EQ(text("GraphicField"), "0x1F03");
    EXPECT_EQ(text("BlocksCastingIfInHandField"), "");
    pressOnRow(1);
    EXPECT_EQ(text("ItemNumberField"), "");
    EXPECT_EQ(text("GraphicField"), "") << "the next pick replaces every field";
    EXPECT_EQ(text("GumpField"), "0x003C");
    EXPECT_EQ(text("ScriptField"), "bag");
    EXPECT_EQ(find<QPlainTextEdit>("UnknownProp")->toPlainText(),
              QStringLiteral("Lockable 1\nBlocksCastingIfInHand 0"));

    click("AlphaSortItems");
    EXPECT_EQ(rowText(0), QStringLiteral("backpack"));
    EXPECT_EQ(rowText(1), QStringLiteral("robe"));
    pressOnRow(1);
    // After sorting, row 1 is robe, and picking it still shows the robe's graphic, not the
    // backpack's.
    EXPECT_EQ(text("GraphicField"), "0x1F03") << "a sorted node keeps its record";
}

TEST_F(ItemTemplateTabTest, AMissingFileIsReportedAndReadOnce) {
    createWithPolDir(dir.filePath(QStringLiteral("nowhere")));
    // A nonexistent POLDIR yields exactly one warning during start-up, and the tree stays visible
    // with no rows.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].text, "File access error.");
    EXPECT_EQ(tree->model()->rowCount(), 0);
    EXPECT_TRUE(tree->isVisible());
    EXPECT_FALSE(find<QPushButton>("LoadITEMDESCCFG")->isEnabled());
    // Loading again after the failed start-up load only reports that the file is already loaded.
    tab->LoadITEMDESCCFGThing();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "ITEMDESC.CFG already loaded.  You will need to restart Qmk to reload this file.");
}

}  // namespace
}  // namespace qmk::testing
