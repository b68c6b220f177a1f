// The Edit NPCs tab driven through its real widgets: the start-up load, picking templates with the mouse
// and the keyboard, and edits going straight into the picked template.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "FormFixture.h"
#include "NpcTemplateTab.h"

namespace qmk::testing {
namespace {

// Fixture that writes a server directory holding config/npcdesc.cfg, starts the window with
// LoadNPCDESC=Yes so the templates are read at start-up, and shows the Edit NPCs tab.
class NpcTemplateTabTest : public FormFixture {
protected:
    // A server directory holding config/npcdesc.cfg, loaded at start-up as the Setup option says.
    void createWithTemplates(const std::string& npcdesc) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pol/config")));
        QFile file(dir.filePath(QStringLiteral("pol/config/npcdesc.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(npcdesc.data(), static_cast<qint64>(npcdesc.size()));
        file.close();
        // The settings file must exist before create(), because the window reads it while it is
        // being built.
        writeSettings("POLDIR=" + dir.filePath(QStringLiteral("pol")).toStdString() + "\r\nLoadNPCDESC=Yes\r\n");
        create();
        tab = dynamic_cast<NpcTemplateTab*>(find<QWidget>("EditNPCs"));
        ASSERT_NE(tab, nullptr);
        form->pageControl()->setCurrentWidget(tab);
        tree = find<QTreeView>("EditNPCTreeView");
    }

    // farRight presses near the viewport's right edge at the row's height, beside the label rather
    // than on it; button selects which mouse button is pressed.
    void pressOnRow(int row, Qt::MouseButton button = Qt::LeftButton, bool farRight = false) {
        const QRect rect = tree->visualRect(tree->model()->index(row, 0));
        const QPoint at = farRight ? QPoint(tree->viewport()->width() - 3, rect.center().y()) : rect.center();
        QTest::mouseClick(tree->viewport(), button, {}, at);
    }
    std::string text(const char* edit) { return find<QLineEdit>(edit)->text().toStdString(); }
    // Switches the inner tab control to the named page so that page's widgets are shown before
    // keys or clicks reach them.
    void showPage(const char* page) {
        find<QTabWidget>("PageControl2")->setCurrentWidget(find<QWidget>(page));
    }
    // Reads the tab's stored record directly, so tests see what edits wrote and not only what the
    // fields show; at() throws on a bad index.
    const NpcTemplateRecord& record(std::size_t i) const { return tab->templates().records.at(i); }

    NpcTemplateTab* tab = nullptr;
    QTreeView* tree = nullptr;
};

// The orc has STR, Magery 60 and the explosion spell; the mage has a Script and the heal spell but
// no STR and no Magery.
const char* const kTwoTemplates =
    "NPCTemplate orc\n{\n    Name an orc\n    STR 50\n    Magery 60\n    spell explosion\n}\n"
    "NPCTemplate mage\n{\n    Name a mage\n    Script spellcaster\n    spell heal\n}\n";

TEST_F(NpcTemplateTabTest, PickingShowsEveryValueAndTheNextPickReplacesThem) {
    createWithTemplates(kTwoTemplates);
    ASSERT_EQ(tree->model()->rowCount(), 2);
    EXPECT_EQ(tree->model()->index(1, 0).data().toString(), QStringLiteral("mage"));
    EXPECT_FALSE(find<QPushButton>("LoadNPCDESC")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("SaveNPCDESCCFG")->isEnabled());
    // The fields stay disabled until a template is picked.
    EXPECT_FALSE(find<QLineEdit>("NPCNameField")->isEnabled()) << "nothing picked yet";

    pressOnRow(0);
    EXPECT_TRUE(find<QLineEdit>("NPCNameField")->isEnabled());
    EXPECT_EQ(text("NPCTemplateField"), "orc");
    EXPECT_EQ(text("NPCNameField"), "an orc");
    EXPECT_EQ(text("NPCSTRField"), "50");
    EXPECT_EQ(text("NPCMageryField"), "60");
    EXPECT_EQ(text("NPCAlchemyField"), "") << "the first template's missing skills are empty";
    EXPECT_TRUE(find<QCheckBox>("NPCExplosionCheckBox")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("NPCHealCheckBox")->isChecked());

    pressOnRow(1);
    EXPECT_EQ(text("NPCNameField"), "a mage");
    // The mage has no STR line, so its box is emptied rather than keeping the orc's 50.
    EXPECT_EQ(text("NPCSTRField"), "") << "an empty value empties its box";
    EXPECT_EQ(text("NPCScriptField"), "spellcaster");
    // The mage's absent Magery shows "0", while the orc's absent Alchemy showed empty on the first
    // pick.
    EXPECT_EQ(text("NPCMageryField"), "0");
    EXPECT_FALSE(find<QCheckBox>("NPCExplosionCheckBox")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("NPCHealCheckBox")->isChecked());
    EXPECT_EQ(record(0).Name, "an orc");
    // Spells[42] follows the explosion box and Skills[10] follows the Magery field, as the edit
    // test shows; picking the mage leaves the orc's record as loaded.
    EXPECT_EQ(record(0).Spells[42], 1);
    EXPECT_EQ(record(0).Str, "50");

    // The Down key moves the selection; its release shows the template.
    pressOnRow(0);
    // keyClick sends a press and a release; the press moves the selection to mage and the release
    // shows it.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(text("NPCNameField"), "a mage");
}

TEST_F(NpcTemplateTabTest, EditsGoIntoThePickedTemplateAtOnce) {
    createWithTemplates(kTwoTemplates);
    pressOnRow(0);
    showPage("SkillsMisc");
    QLineEdit* magery = find<QLineEdit>("NPCMageryField");
    magery->clear();
    // Each key reaches the record at once with no save step: after one 5 Magery is "5", after the
    // second "55".
    QTest::keyClick(magery, Qt::Key_5);
    EXPECT_EQ(record(0).Skills[10], "5");
    QTest::keyClick(magery, Qt::Key_5);
    EXPECT_EQ(record(0).Skills[10], "55");

    showPage("Character");
    QLineEdit* name = find<QLineEdit>("NPCNameField");
    name->clear();
    // All 90 typed characters stay in the box, but the record keeps only the first 80.
    QTest::keyClicks(name, QString(90, QLatin1Char('x')));
    EXPECT_EQ(name->text().size(), 90);
    EXPECT_EQ(record(0).Name, std::string(80, 'x'));
    find<QLineEdit>("NPCTemplateField")->clear();
    // Clearing the template name empties the record's TemplateName, while the tree node still
    // reads orc.
    EXPECT_EQ(record(0).TemplateName, "");
    EXPECT_EQ(tree->model()->index(0, 0).data().toString(), QStringLiteral("orc")) << "the node keeps its text";

    showPage("Spells2");
    auto* explosion = find<QCheckBox>("NPCExplosionCheckBox");
    QTest::mouseClick(explosion, Qt::LeftButton);
    EXPECT_EQ(record(0).Spells[42], 0);
    QTest::mouseClick(explosion, Qt::LeftButton);
    EXPECT_EQ(record(0).Spells[42], 1);
    // The mage's Magery, absent from its text, is stored as "0", and its explosion flag stays 0
    // through the orc's toggles.
    EXPECT_EQ(record(1).Skills[10], "0") << "the other template is untouched";
    EXPECT_EQ(record(1).Spells[42], 0);
}

TEST_F(NpcTemplateTabTest, AnotherButtonOrAPressBesideTheLabelPicksThatTemplateFirst) {
    createWithTemplates(kTwoTemplates);
    pressOnRow(0);
    // A right-button press beside the mage's label must pick the mage before any field is written,
    // so none of the mage's values land in the orc's record.
    pressOnRow(1, Qt::RightButton, true);
    EXPECT_EQ(text("NPCNameField"), "a mage");
    EXPECT_EQ(record(0).Name, "an orc") << "the mage's values must not reach the orc";
    EXPECT_EQ(record(0).Skills[10], "60");
    EXPECT_EQ(record(0).Spells[3], 0);
    find<QLineEdit>("NPCNameField")->setText(QStringLiteral("an archmage"));
    EXPECT_EQ(record(1).Name, "an archmage");
    EXPECT_EQ(record(0).Name, "an orc");

    // A middle-button press picks the orc back, and the mage keeps its edited name.
    pressOnRow(0, Qt::MiddleButton);
    EXPECT_EQ(text("NPCNameField"), "an orc");
    EXPECT_EQ(record(1).Name, "an archmage");
}

TEST_F(NpcTemplateTabTest, APressBelowTheLastTemplateChangesNothing) {
    createWithTemplates(kTwoTemplates);
    pressOnRow(1);
    // A press in the empty area below the last row leaves the mage picked and both records
    // unchanged.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(10, tree->viewport()->height() - 3));
    EXPECT_EQ(text("NPCNameField"), "a mage");
    EXPECT_EQ(record(1).Name, "a mage");
    EXPECT_EQ(record(0).Name, "an orc");
}

TEST_F(NpcTemplateTabTest, AMissingFileGivesAnEmptyTreeSilentlyAndIsReadOnce) {
    createWithTemplates(kTwoTemplates);
    dialogs.shown.clear();
    // After a successful start-up load, loading again only shows the already-loaded message and
    // the tree keeps its two rows.
    tab->LoadNPCDESCThing(1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "NPCDESC.CFG already loaded.  You will need to restart Qmk to reload this file.");
    EXPECT_EQ(tree->model()->rowCount(), 2);

    // The first window is destroyed so the next create() reads new settings: a nonexistent POLDIR
    // and no LoadNPCDESC line, which leaves the load button enabled.
    form.reset();
    writeSettings("POLDIR=" + dir.filePath(QStringLiteral("nowhere")).toStdString() + "\r\n");
    create();
    auto* fresh = dynamic_cast<NpcTemplateTab*>(find<QWidget>("EditNPCs"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(find<QPushButton>("LoadNPCDESC")->isEnabled());
    dialogs.shown.clear();
    // A missing file loads without any dialog. The tree stays empty but visible, the button is
    // disabled, and NpcTemplatesLoaded is set, so a second load gives the already-loaded message.
    click("LoadNPCDESC");
    EXPECT_TRUE(dialogs.shown.empty()) << "no message for a missing file";
    EXPECT_EQ(find<QTreeView>("EditNPCTreeView")->model()->rowCount(), 0);
    EXPECT_TRUE(find<QTreeView>("EditNPCTreeView")->isVisible());
    EXPECT_FALSE(find<QPushButton>("LoadNPCDESC")->isEnabled());
    EXPECT_TRUE(fresh->NpcTemplatesLoaded);
    EXPECT_FALSE(find<QLineEdit>("NPCNameField")->isEnabled());
}

}  // namespace
}  // namespace qmk::testing
