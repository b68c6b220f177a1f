// Every click answers in the status bar: what was typed and into which window, or why nothing was.
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "FormFixture.h"
#include "SetupTab.h"

namespace qmk::testing {
namespace {

using StatusMessagesTest = FormFixture;

TEST_F(StatusMessagesTest, EveryClickSaysWhatItDidOrWhyItTypedNothing) {
    struct Case {
        const char* button;
        std::vector<std::pair<const char*, const char*>> texts;  // control -> text set before the click
        const char* message;
        const char* typed;
    };
    const std::vector<Case> cases = {
        {"Time", {}, "Typed into \"Ultima Online - Tester\": .time", ".time\r"},
        {"Setprop", {{"SetPropList", ""}}, "Nothing typed: choose a property first.", ""},
        {"PGetProp", {{"PGetPropList", "  "}}, "Nothing typed: choose a property first.", ""},
        {"SetCMDLevel", {{"CMDLevel", ""}}, "Nothing typed: choose a command level first.", ""},
        {"Broadcast", {{"BroadcastValue", ""}}, "Nothing typed: enter the message to broadcast first.", ""},
        {"PlayerKick", {}, "This button has no command.", ""},
        {"KeyItem", {}, "This button has no command.", ""},
        {"CreateHair", {{"FacialHairDropDown", ""}}, "Nothing typed: choose a hair style from the list first.", ""},
        {"CreateFaceHair", {{"HairDropDown", "Braids"}}, "Nothing typed: choose a beard style from the list first.", ""},
        {"CreateHair", {{"FacialHairDropDown", "Afro"}}, "Typed into \"Ultima Online - Tester\": .createat 8263 1",
         ".createat 8263 1\r"},
    };
    create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        windows.clearTyped();
        form->statusBar()->clearMessage();
        for (const auto& [control, text] : c.texts) {
            if (auto* list = form->findChild<QComboBox*>(QString::fromLatin1(control)))
                list->setEditText(QString::fromLatin1(text));
            else
                find<QLineEdit>(control)->setText(QString::fromLatin1(text));
        }
        click(c.button);
        EXPECT_EQ(status().toStdString(), c.message);
        EXPECT_EQ(windows.typed(), c.typed);
        if (*c.typed == '\0') EXPECT_EQ(windows.bringToFrontCalls(), 0) << "the client is not even brought forward";
    }
}

TEST_F(StatusMessagesTest, ADeclinedCriticalCommandSaysSo) {
    create();
    dialogs.answers.push_back(Answer::No);
    click("SaveNow");
    EXPECT_EQ(status(), QStringLiteral("Nothing typed: the command was not confirmed."));
    EXPECT_EQ(windows.typed(), "");
}

TEST_F(StatusMessagesTest, TheClientWindowTitleOptionFindsAClientTitledOtherwise) {
    windows.setWindows({{kOther, "Notes"}, {kClient, "Ultima Online - Tester"}, {0x3003, "UO Classic - Bryn"}});
    create();
    SetupTab* setup = form->setupTab();
    EXPECT_EQ(setup->ClientWindowTitle->text(), QStringLiteral("Ultima Online"));
    setup->ClientWindowTitle->setText(QStringLiteral("UO Classic"));
    click("Time");
    EXPECT_EQ(windows.typedInto(0x3003), ".time\r");
    EXPECT_EQ(status(), QStringLiteral("Typed into \"UO Classic - Bryn\": .time"));
}

TEST_F(StatusMessagesTest, SeveralMatchingWindowsCanBeChosenFromTheStatusBar) {
    constexpr WindowHandle kBrowser = 0x4004;
    windows.setWindows({{kBrowser, "Ultima Online - Wikipedia - Mozilla Firefox"},
                        {kOther, "Notes"},
                        {kClient, "Ultima Online - Tester"}});
    create();
    click("Time");
    EXPECT_EQ(status(), QStringLiteral("Typed into \"Ultima Online - Wikipedia - Mozilla Firefox\": .time"))
        << "the first match takes the command, and the game master can see where it went";

    auto* chooser = find<QComboBox>("ClientWindowChoice");
    // The list is made when it is opened: both matching windows by their whole titles.
    chooser->showPopup();
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(1), QStringLiteral("Ultima Online - Wikipedia - Mozilla Firefox"));
    EXPECT_EQ(chooser->itemText(2), QStringLiteral("Ultima Online - Tester"));
    chooser->hidePopup();
    // Chosen with the keyboard, as a user would with the list focused.
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Down);
    QTest::keyClick(chooser, Qt::Key_Down);
    ASSERT_EQ(chooser->currentIndex(), 2);

    windows.clearTyped();
    click("Time");
    click("Where");
    EXPECT_EQ(windows.typedInto(kClient), ".time\r.where\r");
    EXPECT_EQ(windows.typedInto(kBrowser), "");

    // The chosen window closes: the title test applies again and the list shows it.
    windows.closeWindow(kClient);
    windows.clearTyped();
    click("Time");
    EXPECT_EQ(windows.typedInto(kBrowser), ".time\r");
    EXPECT_EQ(chooser->currentIndex(), 0);
}

}  // namespace
}  // namespace qmk::testing
