// The real main window on a real X server: its buttons are clicked, the keys travel through XTest into
// the stand-in client, and the lines the stand-in received are compared.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SetupTab.h"
#include "StandIn.h"
#include "ZYKForm.h"
#include "ui/FixedAnswerDialogs.h"
#include "x11/X11WindowSystem.h"

namespace qmk::e2e {
namespace {

class ToolEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(scratch.path());
        TSendKeys::ResetLastFoundWindowForTests();
        windows = X11WindowSystem::open();
        ASSERT_NE(windows, nullptr) << "no X display";
        client = std::make_unique<StandIn>("Ultima Online - Stand-in");
        ASSERT_TRUE(client->started());
        ASSERT_NE(client->waitForWindow(), 0u);

        AppServices services;
        services.windowSystem = windows.get();
        services.dialogs = &dialogs;
        form = std::make_unique<TZYKForm>(std::move(services));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override {
        form.reset();
        client.reset();
        QDir::setCurrent(previousDir);
    }

    // The game master comes back to the tool and clicks a button on its tab.
    void click(const char* name) {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTabWidget* tabs = form->pageControl();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(button)) tabs->setCurrentIndex(i);
        // As the window manager does when the user clicks the tool: it comes to the front first. The
        // back end's request waits until the window manager has settled, unlike activateWindow(),
        // whose request could still be pending when the command starts.
        windows->bringToFront(form->winId());
        ASSERT_EQ(windows->frontWindow(), form->winId()) << "the tool did not come back to the front";
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void setText(const char* name, const char* text) {
        if (auto* list = form->findChild<QComboBox*>(QString::fromLatin1(name)))
            list->setEditText(QString::fromLatin1(text));
        else if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name)))
            edit->setText(QString::fromLatin1(text));
        else
            FAIL() << "no control " << name;
    }

    std::string nextLine() {
        return client->nextLine().value_or("<nothing arrived; status bar: " +
                                           form->statusBar()->currentMessage().toStdString() + ">");
    }

    QTemporaryDir scratch;
    QString previousDir;
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<StandIn> client;
    FixedAnswerDialogs dialogs{Answer::Yes};  // critical commands are answered Yes
    std::unique_ptr<TZYKForm> form;
};

TEST_F(ToolEndToEndTest, ClickedButtonsArriveInTheClientExactly) {
    click("Movable");
    EXPECT_EQ(nextLine(), ".setmovable 1");

    setText("SetPropList", "strength_mod");
    setText("SetPropNum", "5");
    click("Setprop");
    EXPECT_EQ(nextLine(), ".setprop strength_mod 5");

    click("MakeShipDeed");
    EXPECT_EQ(nextLine(), ".makeshipdeed 0x4000");

    setText("BroadcastValue", "Welcome, Britannia! (Event) #1 @ 20:00 ~ \"ok\"?");
    click("Broadcast");
    EXPECT_EQ(nextLine(), ".bcast Welcome, Britannia! (Event) #1 @ 20:00 ~ \"ok\"?");

    click("SaveNow");  // critical: answered Yes
    EXPECT_EQ(nextLine(), ".savenow");
    EXPECT_TRUE(form->statusBar()->currentMessage().endsWith(
        QStringLiteral("  Typed into \"Ultima Online - Stand-in\": .savenow")))
        << form->statusBar()->currentMessage().toStdString();
}

// A second window whose title passes the title test too (another client, a browser page about the
// game): the status bar names the window each command went to, and the game master can choose the
// window from the list of matching windows until it closes.
TEST_F(ToolEndToEndTest, WithTwoMatchingWindowsTheChosenOneReceivesCommandsUntilItCloses) {
    StandIn second("Ultima Online - Second");
    ASSERT_TRUE(second.started());
    ASSERT_NE(second.waitForWindow(), 0u);
    auto status = [this] { return form->statusBar()->currentMessage(); };

    // Without a choice the first match in the system's order takes the command; the status bar says
    // which one. The game master then chooses the other.
    click("Time");
    const bool standInFirst = status().endsWith(QStringLiteral("\"Ultima Online - Stand-in\": .time"));
    ASSERT_TRUE(standInFirst || status().endsWith(QStringLiteral("\"Ultima Online - Second\": .time")))
        << status().toStdString();
    StandIn& chosen = standInFirst ? second : *client;
    StandIn& other = standInFirst ? *client : second;
    const QString chosenTitle = standInFirst ? QStringLiteral("Ultima Online - Second") : QStringLiteral("Ultima Online - Stand-in");
    const QString otherTitle = standInFirst ? QStringLiteral("Ultima Online - Stand-in") : QStringLiteral("Ultima Online - Second");
    EXPECT_EQ(other.nextLine().value_or("<nothing>"), ".time");

    // The list, made when it is opened, holds both windows by their titles; one is picked with the mouse.
    auto* chooser = form->findChild<QComboBox*>(QStringLiteral("ClientWindowChoice"));
    ASSERT_NE(chooser, nullptr);
    windows->bringToFront(form->winId());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    chooser->showPopup();
    const int chosenIndex = chooser->findText(chosenTitle);
    ASSERT_GT(chosenIndex, 0);
    ASSERT_GT(chooser->findText(otherTitle), 0);
    QAbstractItemView* view = chooser->view();
    const QRect item = view->visualRect(view->model()->index(chosenIndex, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_TRUE(waitUntil([chooser] { return !chooser->view()->isVisible(); }));
    ASSERT_EQ(chooser->currentIndex(), chosenIndex);

    click("Time");
    EXPECT_EQ(chosen.nextLine().value_or("<nothing>"), ".time");
    click("Where");
    EXPECT_EQ(chosen.nextLine().value_or("<nothing>"), ".where");
    EXPECT_TRUE(status().endsWith(QStringLiteral("Typed into \"%1\": .where").arg(chosenTitle))) << status().toStdString();
    EXPECT_FALSE(other.nextLine(300ms).has_value()) << "the other window got nothing";

    // The chosen window closes: the title test applies again, and the list shows it.
    chosen.close();
    ASSERT_TRUE(waitUntil([this] { return !windows->windowExists(TSendKeys::LastFoundWindow()); }));
    click("Time");
    EXPECT_EQ(other.nextLine().value_or("<nothing>"), ".time");
    EXPECT_TRUE(status().endsWith(QStringLiteral("Typed into \"%1\": .time").arg(otherTitle))) << status().toStdString();
    EXPECT_EQ(chooser->currentIndex(), 0);
}

TEST_F(ToolEndToEndTest, AClosedClientGetsNothingAndTheToolSaysSo) {
    click("Time");
    EXPECT_EQ(nextLine(), ".time");
    client->close();
    ASSERT_TRUE(waitUntil([this] { return !windows->windowExists(TSendKeys::LastFoundWindow()); }));

    setText("BroadcastValue", "anyone there?");
    click("Broadcast");
    EXPECT_TRUE(form->statusBar()->currentMessage().contains(QStringLiteral("closed")))
        << form->statusBar()->currentMessage().toStdString();
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("BroadcastValue"))->text(), QStringLiteral("anyone there?"))
        << "the text is kept for when the client is back";
}

TEST_F(ToolEndToEndTest, CommandLineSendTypesLikeTheButtons) {
    QFile settings(scratch.filePath(QStringLiteral("TheQmk.INI")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("CommandCharacter=!\r\nSendEnter=Yes\r\n");
    settings.close();

    auto run = [this](QStringList args) {
        QProcess cli;
        cli.setWorkingDirectory(scratch.path());
        cli.start(QStringLiteral(QMK_CLI), args);
        EXPECT_TRUE(cli.waitForFinished(10000));
        EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    };
    run({QStringLiteral("send"), QStringLiteral("setprop strength_mod 5")});
    EXPECT_EQ(nextLine(), "!setprop strength_mod 5");
    run({QStringLiteral("send"), QStringLiteral("--no-enter"), QStringLiteral("bcast Hi")});
    run({QStringLiteral("send"), QStringLiteral("there")});
    EXPECT_EQ(nextLine(), "!bcast Hi!there") << "the first command was typed without Enter";
    // Several words are joined by single blanks; a word that starts with a dash after the first is text.
    run({QStringLiteral("send"), QStringLiteral("squelch"), QStringLiteral("-1")});
    EXPECT_EQ(nextLine(), "!squelch -1");
    run({QStringLiteral("send"), QStringLiteral("--"), QStringLiteral("-x"), QStringLiteral("y")});
    EXPECT_EQ(nextLine(), "!-x y");
}

}  // namespace
}  // namespace qmk::e2e

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
