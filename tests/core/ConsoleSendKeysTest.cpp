// The keystroke injector against the in-memory window system: which window the title search takes, and
// that no key ever goes anywhere but into the game client.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "console/SendKeys.h"
#include "recording/RecordingWindowSystem.h"

namespace qmk {
namespace {

constexpr WindowHandle kTool = 1;  // the window that has the focus before a command: the tool itself

class SendKeysTest : public ::testing::Test {
protected:
    void SetUp() override { TSendKeys::ResetLastFoundWindowForTests(); }

    // A desktop with the tool in front and the given windows behind it.
    void desktop(std::vector<RecordingWindowSystem::Window> windows) {
        system.setWindows(std::move(windows));
        system.addWindow(kTool, "Quillmark");
        system.setFrontWindow(kTool);
    }

    RecordingWindowSystem system;
    TSendKeys keys{system};
};

struct TitleCase {
    const char* name;
    std::vector<RecordingWindowSystem::Window> windows;
    std::string title;
    WindowHandle expected;
};

TEST_F(SendKeysTest, TitleSearchLooksAtTheFirstLPlusOneCharactersOnly) {
    const std::vector<TitleCase> cases = {
        {"exact caption", {{10, "Notepad"}, {20, "Ultima Online"}}, "Ultima Online", 20},
        {"title with a character name", {{20, "Ultima Online - Charname"}}, "Ultima Online", 20},
        {"one leading character", {{20, "*Ultima Online"}}, "Ultima Online", 20},
        {"two leading characters", {{20, "**Ultima Online"}}, "Ultima Online", 0},
        {"after a word and a blank", {{20, "Play Ultima Online"}}, "Ultima Online", 0},
        {"other letter case", {{20, "ULTIMA ONLINE"}, {21, "ultima online"}}, "Ultima Online", 0},
        {"caption shorter than the title", {{20, "Ultima Onlin"}}, "Ultima Online", 0},
        {"two clients: first in order wins", {{30, "Ultima Online - B"}, {20, "Ultima Online - A"}}, "Ultima Online", 30},
        // An empty text is a substring of every caption, including an empty one; it must still find nothing.
        {"empty title", {{20, ""}, {21, "Ultima Online"}}, "", 0},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSendKeys::ResetLastFoundWindowForTests();
        system.setWindows(c.windows);
        keys.GetWindowHandle(c.title);
        EXPECT_EQ(keys.WindowHandle(), c.expected);
        EXPECT_EQ(TSendKeys::LastFoundWindow(), c.expected);
    }
}

TEST_F(SendKeysTest, AFailedSearchKeepsTheLastWindowFoundForTheWholeProgram) {
    desktop({{20, "Ultima Online"}});
    keys.GetWindowHandle(kClientTitle);
    ASSERT_EQ(keys.WindowHandle(), 20u);

    system.setWindows({{30, "Notepad"}});
    keys.GetWindowHandle(kClientTitle);
    EXPECT_EQ(keys.WindowHandle(), 20u);
    keys.GetWindowHandle("");
    EXPECT_EQ(keys.WindowHandle(), 20u);

    // The last found window is shared: a second injector that finds nothing takes it over.
    TSendKeys other(system);
    other.GetWindowHandle(kClientTitle);
    EXPECT_EQ(other.WindowHandle(), 20u);

    // A later successful search replaces it.
    system.addWindow(40, "Ultima Online - New");
    other.GetWindowHandle(kClientTitle);
    EXPECT_EQ(TSendKeys::LastFoundWindow(), 40u);
}

TEST_F(SendKeysTest, TypesIntoTheClientAfterBringingItForward) {
    desktop({{20, "Ultima Online - Charname"}});
    keys.GetWindowHandle(kClientTitle);
    const SendResult result = keys.SendKeys("setprop strength_mod 5\r");
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.typed, 23);
    EXPECT_EQ(system.typedInto(20), "setprop strength_mod 5\r");
    EXPECT_EQ(system.frontWindow(), 20u);
}

TEST_F(SendKeysTest, EmptyTextTypesNothingButBringsTheClientForward) {
    desktop({{20, "Ultima Online"}});
    keys.GetWindowHandle(kClientTitle);
    const SendResult result = keys.SendKeys("");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(system.typed(), "");
    EXPECT_EQ(system.frontWindow(), 20u);
}

TEST_F(SendKeysTest, ACharacterTheLayoutLacksIsSkippedAndTheRestArrives) {
    desktop({{20, "Ultima Online"}});
    system.setMissingKeys("_");
    keys.GetWindowHandle(kClientTitle);
    const SendResult result = keys.SendKeys("log_profile_clear");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.typed, 15);
    EXPECT_EQ(result.skipped, 2);
    EXPECT_EQ(result.arrived, "logprofileclear");
    EXPECT_EQ(system.typedInto(20), "logprofileclear");
}

// Every way the client can be out of reach: nothing may be typed at all, into any window, and the
// caller gets a reason for the status bar.
TEST_F(SendKeysTest, NeverTypesWithoutTheClientInFront) {
    struct Case {
        const char* name;
        void (*arrange)(RecordingWindowSystem&, TSendKeys&);
    };
    const Case cases[] = {
        {"no client window was ever found",
         [](RecordingWindowSystem& s, TSendKeys& k) {
             s.setWindows({{30, "Notepad"}});
             k.GetWindowHandle(kClientTitle);
         }},
        {"the client closed after a successful search",
         [](RecordingWindowSystem& s, TSendKeys& k) {
             s.setWindows({{20, "Ultima Online"}});
             k.GetWindowHandle(kClientTitle);
             s.closeWindow(20);
             k.GetWindowHandle(kClientTitle);
         }},
        {"another program keeps the front",
         [](RecordingWindowSystem& s, TSendKeys& k) {
             s.setWindows({{20, "Ultima Online"}});
             s.setBringToFrontWorks(false);
             k.GetWindowHandle(kClientTitle);
         }},
    };
    std::set<std::string> reasons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSendKeys::ResetLastFoundWindowForTests();
        RecordingWindowSystem fresh;
        TSendKeys sender(fresh);
        c.arrange(fresh, sender);
        fresh.addWindow(kTool, "Quillmark");
        fresh.setFrontWindow(kTool);

        const SendResult result = sender.SendKeys("shutdown\r");
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.typed, 0);
        EXPECT_EQ(fresh.typed(), "");
        reasons.insert(result.error);
    }
    // The status bar tells the user which of them it was.
    EXPECT_EQ(reasons.size(), std::size(cases));
}

TEST_F(SendKeysTest, StopsAtOnceWhenAnotherWindowComesToTheFrontMidText) {
    desktop({{20, "Ultima Online"}});
    keys.GetWindowHandle(kClientTitle);
    system.setAfterKeyHook([this](int typedSoFar) {
        if (typedSoFar == 3) system.setFrontWindow(kTool);
    });
    const SendResult result = keys.SendKeys("npcwipe\r");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.arrived, "npc");
    EXPECT_EQ(system.typedInto(20), "npc");
    EXPECT_EQ(system.typedInto(kTool), "");
}

}  // namespace
}  // namespace qmk
