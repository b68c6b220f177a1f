// The real main window on a real X server: its buttons are clicked, the keys travel through XTest into
// the stand-in client, and the lines the stand-in received are compared.
#include <gtest/gtest.h>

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
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Typed: .savenow"));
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
}

}  // namespace
}  // namespace qmk::e2e

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
