// Several windows pass the title test: which of them the commands go to, and what the status bar is told.
#include <gtest/gtest.h>

#include "console/CommandSender.h"
#include "console/SendKeys.h"
#include "recording/RecordingWindowSystem.h"
#include "ui/FixedAnswerDialogs.h"

namespace qmk {
namespace {

constexpr WindowHandle kTool = 1;
constexpr WindowHandle kBrowser = 10;
constexpr WindowHandle kClient = 20;
constexpr WindowHandle kSecondClient = 30;

class ClientWindowChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TSendKeys::ResetLastFoundWindowForTests();
        system.setWindows({{kTool, "Quillmark"},
                           {kBrowser, "Ultima Online - Wikipedia - Mozilla Firefox"},
                           {kClient, "Ultima Online - Aldric"},
                           {kSecondClient, "UO Classic - Bryn"}});
        system.setFrontWindow(kTool);
    }
    std::string send(const std::string& title = "Ultima Online") {
        system.clearTyped();
        CommandSender sender(keys, dialogs, [title] {
            CommandOptions options;
            options.clientTitle = title;
            return options;
        });
        return sender.SendStuff("time").window;
    }

    RecordingWindowSystem system;
    TSendKeys keys{system};
    FixedAnswerDialogs dialogs{Answer::No};
};

TEST_F(ClientWindowChoiceTest, TheStatusBarIsToldWhichWindowTheCommandWentTo) {
    // The browser comes first and passes the title test: the command goes there, and the status bar
    // can say so by its whole title.
    EXPECT_EQ(send(), "Ultima Online - Wikipedia - Mozilla Firefox");
    EXPECT_EQ(system.typedInto(kBrowser), ".time\r");
}

TEST_F(ClientWindowChoiceTest, MatchingWindowsAreListedInOrderWithTheirWholeTitles) {
    const std::vector<MatchingWindow> found = keys.MatchingWindows("Ultima Online");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].handle, kBrowser);
    EXPECT_EQ(found[0].title, "Ultima Online - Wikipedia - Mozilla Firefox");
    EXPECT_EQ(found[1].handle, kClient);
    EXPECT_EQ(found[1].title, "Ultima Online - Aldric");
    EXPECT_TRUE(keys.MatchingWindows("").empty());
    EXPECT_EQ(keys.MatchingWindows("UO Classic").size(), 1u);
}

TEST_F(ClientWindowChoiceTest, AChosenWindowReceivesCommandsWhileItExistsThenTheTitleTestAgain) {
    keys.ChooseWindow(kClient);
    EXPECT_EQ(send(), "Ultima Online - Aldric");
    EXPECT_EQ(send(), "Ultima Online - Aldric") << "the choice holds from one command to the next";
    EXPECT_EQ(system.typedInto(kBrowser), "");

    system.closeWindow(kClient);
    EXPECT_EQ(send(), "Ultima Online - Wikipedia - Mozilla Firefox");
    EXPECT_EQ(keys.ChosenWindow(), 0u) << "the closed window's choice is forgotten";
}

TEST_F(ClientWindowChoiceTest, TheClientWindowTitleOptionChangesTheTitleTest) {
    EXPECT_EQ(send("UO Classic"), "UO Classic - Bryn");
    EXPECT_EQ(system.typedInto(kSecondClient), ".time\r");
    // Blanks around the option and an emptied option do not lose the client.
    EXPECT_EQ(send("  UO Classic "), "UO Classic - Bryn");
    TSendKeys::ResetLastFoundWindowForTests();
    EXPECT_EQ(send(""), "Ultima Online - Wikipedia - Mozilla Firefox");
}

}  // namespace
}  // namespace qmk
