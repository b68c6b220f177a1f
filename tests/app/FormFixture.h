#pragma once
// A main window built in a scratch directory (its settings file lives there), typing into a recording
// window system with one game client window, and message boxes answered from a script.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTime>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ZYKForm.h"
#include "recording/RecordingWindowSystem.h"
#include "ui/Dialogs.h"

namespace qmk::testing {

class ScriptedDialogs final : public Dialogs {
public:
    struct Shown {
        std::string kind;
        std::string title;
        std::string text;
    };
    std::deque<Answer> answers;  // for questions; an unscripted question fails the test
    std::vector<Shown> shown;
    std::deque<std::string> directories;  // picked in turn by "Browse..."; none left: cancelled

    void information(const std::string& title, const std::string& text) override {
        shown.push_back({"information", title, text});
    }
    void warning(const std::string& title, const std::string& text) override {
        shown.push_back({"warning", title, text});
    }
    Answer question(const std::string& title, const std::string& text) override {
        shown.push_back({"question", title, text});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return Answer::Closed;
        }
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> chooseDirectory(const std::string& title, const std::string&) override {
        shown.push_back({"directory", title, {}});
        if (directories.empty()) return std::nullopt;
        std::string chosen = directories.front();
        directories.pop_front();
        return chosen;
    }
};

inline constexpr WindowHandle kClient = 0x1001;
inline constexpr WindowHandle kOther = 0x2002;

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        TSendKeys::ResetLastFoundWindowForTests();
        windows.setWindows({{kOther, "Notes"}, {kClient, "Ultima Online - Tester"}});
        windows.setFrontWindow(kOther);
    }
    void TearDown() override {
        form.reset();
        QDir::setCurrent(previousDir);
    }

    // Writes TheQmk.INI (lines joined with CR LF) before the window is created.
    void writeSettings(const std::string& content) {
        QFile file(dir.filePath(QStringLiteral("TheQmk.INI")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.data(), static_cast<qint64>(content.size()));
    }
    std::string readSettings() const {
        QFile file(dir.filePath(QStringLiteral("TheQmk.INI")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll().toStdString();
    }

    TZYKForm& create(std::map<std::string, StartupLoader> loaders = {}) {
        AppServices services;
        services.windowSystem = &windows;
        services.dialogs = &dialogs;
        services.startupLoaders = std::move(loaders);
        services.rememberWindowPlacement = rememberPlacement;
        form = std::make_unique<TZYKForm>(std::move(services));
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    template <typename T>
    T* find(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no widget " << name;
        return widget;
    }

    // The status bar's message without the time it carries; the time must be there and be now.
    QString status() const {
        const QString message = form->statusBar()->currentMessage();
        static const QRegularExpression timed(QStringLiteral("^(\\d\\d:\\d\\d:\\d\\d)  (.*)$"));
        const QRegularExpressionMatch match = timed.match(message);
        EXPECT_TRUE(match.hasMatch()) << "no time in the status message: " << message.toStdString();
        if (!match.hasMatch()) return message;
        const QTime shown = QTime::fromString(match.captured(1), QStringLiteral("HH:mm:ss"));
        EXPECT_LE(std::abs(shown.secsTo(QTime::currentTime())), 2) << message.toStdString();
        return match.captured(2);
    }

    // Shows the button's tab and clicks the real button, as the user would.
    void click(const char* name) {
        auto* button = find<QAbstractButton>(name);
        if (!button) return;
        QTabWidget* tabs = form->pageControl();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(button)) tabs->setCurrentIndex(i);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir dir;
    QString previousDir;
    RecordingWindowSystem windows;
    ScriptedDialogs dialogs;
    std::unique_ptr<TZYKForm> form;
    bool rememberPlacement = false;  // the program's own behaviour; tests start at the first size
};

}  // namespace qmk::testing
