// The command sender: what arrives in the client for a fixed and an assembled command under each
// option, the confirmation of the critical commands, and what the status bar is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/CommandSender.h"
#include "console/FixedCommands.h"
#include "recording/RecordingWindowSystem.h"

namespace qmk {
namespace {

// kTool is made the front window before every test, and kClient carries the caption the title
// search must match, so typedInto(kClient) is what the client received.
constexpr WindowHandle kTool = 1;
constexpr WindowHandle kClient = 20;

// Records each question asked and returns the preset answer; information and warning only bump a
// counter, so the critical-command test can prove no other dialog appeared.
class ScriptedDialogs final : public Dialogs {
public:
    void information(const std::string&, const std::string&) override { ++others; }
    void warning(const std::string&, const std::string&) override { ++others; }
    Answer question(const std::string& title, const std::string& text) override {
        titles.push_back(title);
        questions.push_back(text);
        return answer;
    }

    // Defaults to No, which the critical-command cases show leads to a declined command when
    // confirmation is on.
    Answer answer = Answer::No;
    std::vector<std::string> titles;
    std::vector<std::string> questions;
    int others = 0;
};

class CommandSenderTest : public ::testing::Test {
protected:
    // The last found window is shared by every TSendKeys, so it is reset first; otherwise a handle
    // found in an earlier test could let a later one send. The tool starts in front, so each send
    // has to bring the client forward itself.
    void SetUp() override {
        TSendKeys::ResetLastFoundWindowForTests();
        system.setWindows({{kTool, "Quillmark"}, {kClient, "Ultima Online - Charname"}});
        system.setFrontWindow(kTool);
        // Every reported outcome is kept, so tests can compare what the status bar was told with
        // what the call returned.
        sender.setReporter([this](const CommandOutcome& outcome) { reported.push_back(outcome); });
    }

    RecordingWindowSystem system;
    // keys is built from system and sender from keys and dialogs; members are initialised in
    // declaration order, so this order must stay.
    TSendKeys keys{system};
    ScriptedDialogs dialogs;
    CommandOptions options;
    // The lambda captures this and returns options on each call, so a change to options between
    // commands takes effect at once.
    CommandSender sender{keys, dialogs, [this] { return options; }};
    std::vector<CommandOutcome> reported;
};

TEST_F(CommandSenderTest, CommandCharacterIsTrimmedForFixedCommandsOnly) {
    struct Case {
        std::string commandCharacter;
        std::string fixed;      // SendStuff("setmovable 1")
        std::string assembled;  // SendAssembled({"squelch ", " ", "5"})
    };
    // Fixed commands get the command character with its blanks trimmed, so a lone blank vanishes;
    // assembled ones keep it, so with " " the line starts with a blank. Parts are joined
    // unchanged, giving the two blanks in "squelch  5".
    const Case cases[] = {
        {".", ".setmovable 1\r", ".squelch  5\r"},
        {"!", "!setmovable 1\r", "!squelch  5\r"},
        {"", "setmovable 1\r", "squelch  5\r"},
        {" ", "setmovable 1\r", " squelch  5\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("command character '" + c.commandCharacter + "'");
        options.commandCharacter = c.commandCharacter;

        // Cleared before each send so typedInto(kClient) holds only this command's keys.
        system.clearTyped();
        EXPECT_EQ(sender.SendStuff("setmovable 1").kind, CommandOutcome::Kind::Typed);
        EXPECT_EQ(system.typedInto(kClient), c.fixed);

        system.clearTyped();
        EXPECT_EQ(sender.SendAssembled({"squelch ", " ", "5"}).kind, CommandOutcome::Kind::Typed);
        EXPECT_EQ(system.typedInto(kClient), c.assembled);
    }
}

TEST_F(CommandSenderTest, WithoutSendEnterTheCommandIsLeftInTheInputLine) {
    options.sendEnter = false;
    sender.SendStuff("makeshipdeed 0x4000");
    sender.SendAssembled({"bcast ", "Hello, World!"});
    // With sendEnter off no carriage return follows, so the second command lands right after the
    // first in the input line.
    EXPECT_EQ(system.typedInto(kClient), ".makeshipdeed 0x4000.bcast Hello, World!");
}

TEST_F(CommandSenderTest, OptionsAreReadAtEveryCommand) {
    sender.SendStuff("time");
    options.commandCharacter = "#";
    options.sendEnter = false;
    sender.SendStuff("time");
    // The first send used the defaults, "." and Enter; the changed options apply to the very next
    // command.
    EXPECT_EQ(system.typedInto(kClient), ".time\r#time");
}

TEST_F(CommandSenderTest, TheStatusBarIsToldWhatWasTypedOrWhyNot) {
    const CommandOutcome typed = sender.SendStuff("setprop strength_mod 5");
    EXPECT_EQ(typed.kind, CommandOutcome::Kind::Typed);
    // The reported text leaves out the carriage return that reaches the client.
    EXPECT_EQ(typed.typed, ".setprop strength_mod 5");

    // With the client gone the next send is refused, and the refusal is reported too, so the
    // reporter holds both outcomes in order.
    system.closeWindow(kClient);
    const CommandOutcome refused = sender.SendStuff("rpm");
    EXPECT_EQ(refused.kind, CommandOutcome::Kind::Refused);
    EXPECT_FALSE(refused.message.empty());

    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].typed, typed.typed);
    EXPECT_EQ(reported[1].message, refused.message);
}

TEST_F(CommandSenderTest, TheStatusBarShowsTheCharactersThatArrived) {
    // A key the layout lacks is skipped; the status bar must show the command as the client got it.
    system.setMissingKeys("_");
    // With "_" missing, "log_profile" arrives as "logprofile", and the outcome reports what
    // arrived rather than what was asked.
    const CommandOutcome outcome = sender.SendStuff("log_profile");
    EXPECT_EQ(system.typedInto(kClient), ".logprofile\r");
    EXPECT_EQ(outcome.typed, ".logprofile");
}

TEST_F(CommandSenderTest, AFrontWindowChangeMidCommandStopsItWithoutEnter) {
    // The hook runs after each key; after five keys, ".setp" with the command character, the tool
    // takes the front, so typing must stop before the sixth key and none may reach the tool.
    system.setAfterKeyHook([this](int typedSoFar) {
        if (typedSoFar == 5) system.setFrontWindow(kTool);
    });
    for (bool assembled : {false, true}) {
        SCOPED_TRACE(assembled ? "assembled" : "SendStuff");
        system.clearTyped();
        system.setFrontWindow(kTool);
        const CommandOutcome outcome =
            assembled ? sender.SendAssembled({"setprop ", "strength_mod", " ", "5"}) : sender.SendStuff("setprop strength_mod 5");
        EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Refused);
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_EQ(system.typedInto(kClient), ".setp");
        EXPECT_EQ(system.typed().find('\r'), std::string::npos);
        EXPECT_EQ(system.typedInto(kTool), "");
    }
}

TEST_F(CommandSenderTest, NoClientMeansNoKeysAnywhere) {
    // Only the tool exists, and SetUp cleared the shared handle, so no earlier client can stand
    // in.
    system.setWindows({{kTool, "Quillmark"}});
    const CommandOutcome outcome = sender.SendAssembled({"bcast ", "server restart in 5 minutes"});
    EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Refused);
    EXPECT_EQ(system.typed(), "");
}

// A back end may have to change the key map for a character the layout lacks; it is told the whole line
// once, before its first key, so that no change falls between two keys of the line.
TEST_F(CommandSenderTest, TheWholeLineIsAnnouncedOnceBeforeItsFirstKey) {
    // The parts, the command character and Enter make one announcement, made before any key
    // (typedBefore 0).
    sender.SendAssembled({"bcast ", "caf\xE9", " ", "ol\xE9"});
    ASSERT_EQ(system.announcements().size(), 1u);
    EXPECT_EQ(system.announcements()[0].text, ".bcast caf\xE9 ol\xE9\r");
    EXPECT_EQ(system.announcements()[0].typedBefore, 0u);
    EXPECT_EQ(system.typed(), ".bcast caf\xE9 ol\xE9\r");

    // Without a client nothing is announced either: the key map is left alone.
    system.closeWindow(kClient);
    // A refused send announces nothing, so the count stays at one.
    sender.SendStuff("bcast \xE9");
    EXPECT_EQ(system.announcements().size(), 1u);
}

TEST_F(CommandSenderTest, CriticalCommandsAskFirstWhenCriticalIsOn) {
    struct Case {
        bool critical;
        Answer answer;
        bool asks;
        bool sends;
    };
    // With critical on the user is asked once and only Yes sends; Closed is treated like No. With
    // critical off no dialog appears even though the scripted answer is No.
    const Case cases[] = {
        {true, Answer::Yes, true, true},
        {true, Answer::No, true, false},
        {true, Answer::Closed, true, false},
        {false, Answer::No, false, true},
    };
    const FixedCommand* shutdown = FindFixedCommand("ShutDown");
    // Guards the dereferences of shutdown below.
    ASSERT_NE(shutdown, nullptr);
    for (const Case& c : cases) {
        // Answer is an enum class, so it is streamed as its int value.
        SCOPED_TRACE(::testing::Message() << "critical " << c.critical << ", answer " << static_cast<int>(c.answer));
        system.clearTyped();
        system.setFrontWindow(kTool);
        // The fixture lives across the whole loop, so every recorder is cleared per case.
        dialogs.titles.clear();
        dialogs.questions.clear();
        reported.clear();
        options.critical = c.critical;
        dialogs.answer = c.answer;

        const CommandOutcome outcome = sender.SendCritical(shutdown->text, std::string(shutdown->question));

        if (c.asks) {
            ASSERT_EQ(dialogs.titles.size(), 1u);
            EXPECT_EQ(dialogs.titles[0], "Confirm");
            EXPECT_EQ(dialogs.questions[0], "Are you sure you want to shut down the server?");
        } else {
            EXPECT_TRUE(dialogs.questions.empty());
        }
        if (c.sends) {
            EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Typed);
            EXPECT_EQ(system.typedInto(kClient), ".shutdown\r");
        } else {
            // A declined command leaves no trace: no keys, and the client is not even brought forward.
            EXPECT_EQ(outcome.kind, CommandOutcome::Kind::Declined);
            EXPECT_EQ(system.typed(), "");
            // No bring-to-front call shows the decline happens before the client is searched for
            // or focused.
            EXPECT_EQ(system.bringToFrontCalls(), 0);
            EXPECT_EQ(system.frontWindow(), kTool);
            EXPECT_TRUE(reported.empty());
        }
    }
    // Only question may be used; any information or warning during the loop fails here.
    EXPECT_EQ(dialogs.others, 0);
}

}  // namespace
}  // namespace qmk
