/*
 * Checks the main window's fixed layout after a plain create(). It checks the thirteen tabs by
 * object name and caption, in order, with the first one current, and the window's object name and
 * title. It also checks the fixed content of the About tab and the packages tab.
 */
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "FormFixture.h"

namespace qmk::testing {
namespace {

using MainWindowTest = FormFixture;

TEST_F(MainWindowTest, ThirteenTabsInOrderWithAboutShownFirst) {
    TZYKForm& window = create();
    // Captions are compared exactly, including the two spaces padding each side; only the last tab
    // has none.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"About", "  About  "},
        {"Setup", "  Setup  "},
        {"Server", "  Server  "},
        {"GM", "  GM  "},
        {"Player", "  Player  "},
        {"Items", "  Item Creation  "},
        {"ItemModification", "  Item Modification  "},
        {"Traveling", "  Traveling  "},
        {"NPCs", "  NPCs  "},
        {"EditNPCs", "  Edit NPCs  "},
        {"EditAccounts", "  Edit Accounts  "},
        {"EditPackages", "  Edit Packages  "},
        {"EditItemDesc", "Edit Items"},
    };
    QTabWidget* tabs = window.pageControl();
    ASSERT_EQ(tabs->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName().toStdString(), expected[i].first) << "tab " << i;
        EXPECT_EQ(tabs->tabText(i).toStdString(), expected[i].second) << "tab " << i;
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window.objectName(), QStringLiteral("ZYKForm"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillmark 2.0.2 Beta"));
}

TEST_F(MainWindowTest, AboutAndPackageTabsHoldTheirFixedContent) {
    create();
    EXPECT_EQ(find<QLabel>("NotOfficial")->text(),
              QStringLiteral("This tool is NOT part of the official POL distribution nor is it supported by the "
                             "POL dev team."));
    EXPECT_EQ(find<QLabel>("Version")->text(), QStringLiteral("Version 2.0.2 Beta"));
    // The emblem label must hold a 35 by 38 pixmap that is not entirely gray, which shows
    // something was drawn into it.
    const QPixmap emblem = find<QLabel>("Emblem")->pixmap();
    EXPECT_EQ(emblem.size(), QSize(35, 38));
    EXPECT_FALSE(emblem.toImage().allGray()) << "the emblem was drawn";
    // With no settings file written before create(), the packages load button is disabled and the
    // packages tree has no model at all, not even an empty one.
    EXPECT_FALSE(find<QPushButton>("LoadPackages")->isEnabled());
    EXPECT_EQ(find<QTreeView>("PackagesTreeView")->model(), nullptr);
}

}  // namespace
}  // namespace qmk::testing
