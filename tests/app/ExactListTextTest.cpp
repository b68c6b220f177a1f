// Editable drop-down lists type exactly the text the user left in them: typed through real key events
// with the list focused, then focus moves away, then the button is clicked.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "FormFixture.h"

namespace qmk::testing {
namespace {

using ExactListTextTest = FormFixture;

TEST_F(ExactListTextTest, EveryListTypesWhatTheUserLeftInIt) {
    struct Case {
        const char* list;
        const char* keys;
        const char* button;
        const char* typed;
    };
    const Case cases[] = {
        {"SetPropList", "maxhp", "Setprop", ".setprop maxhp 0\r"},  // not maxhp_mod
        {"SetPropList", "ar", "Setprop", ".setprop ar 0\r"},        // not ar_mod
        {"GetPropList", "str", "Getprop", ".getprop str\r"},        // not strength
        {"PSetPropList", "h", "PSetProp", ".setprop h 0\r"},        // not hp
        {"PGetPropList", "X", "PGetProp", ".getprop X\r"},          // not x
        {"SetPrivBox", "move", "SetPrivilege", ".grantpriv move\r"},  // not moveany
        {"RevokePrivBox", "Invul", "RevokePrivilege", ".revokepriv Invul\r"},
        {"CMDLevel", "counselor", "SetCMDLevel", ".setcmdlevel counselor\r"},  // not Counselor, so not Coun
        {"CMDLevel", "Counselor", "SetCMDLevel", ".setcmdlevel Coun\r"},
        {"CMDLevel", "gm", "SetCMDLevel", ".setcmdlevel gm\r"},
    };
    create();
    QTabWidget* tabs = form->pageControl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " <- " + c.keys);
        windows.clearTyped();
        auto* list = find<QComboBox>(c.list);
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(list)) tabs->setCurrentIndex(i);
        QApplication::processEvents();
        list->setEditText(QString());
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(list->lineEdit()->hasFocus());
        QTest::keyClicks(list->lineEdit(), QString::fromLatin1(c.keys));
        // Focus moves on with Tab, as it would when the user goes on to the next control.
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
        EXPECT_FALSE(list->lineEdit()->hasFocus());
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.keys)) << "after focus left the list";
        click(c.button);
        EXPECT_EQ(windows.typedInto(kClient), c.typed);
    }
}

TEST_F(ExactListTextTest, PickingAnItemStillTypesTheItem) {
    create();
    auto* list = find<QComboBox>("SetPropList");
    form->pageControl()->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("ItemModification")));
    QApplication::processEvents();
    list->setFocus(Qt::MouseFocusReason);
    // Down-arrow steps through the items in the closed list, as a keyboard user picks one.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), QStringLiteral("y"));
    click("Setprop");
    EXPECT_EQ(windows.typedInto(kClient), ".setprop y 0\r");
}

}  // namespace
}  // namespace qmk::testing
