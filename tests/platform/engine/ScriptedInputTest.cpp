#include "platform/engine/ScriptedInput.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>
#include <utility>

#include "platform/Error.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/json/Json.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneScriptScreen.h"

namespace platform::engine {
namespace GAME_FILE_LOCAL {

TEST(ScriptedInputTest, ReadsEveryKindOfLineInTickOrder) {
    const auto steps = ScriptedInput::Parse(
        "{\"tick\": 130, \"key\": \"Escape\", \"down\": true}\n"
        "\n"
        "{\"tick\": 120, \"tap\": \"UI_2/WorldmapPopup/Node_1\"}\r\n"
        "{\"tick\": 200, \"drag\": \"UI/Pad/Stick\", \"delta\": [40, -10], \"ticks\": 10}\n",
        "run.jsonl");
    ASSERT_TRUE(steps.Ok()) << steps.ErrorMessage();
    ASSERT_EQ(steps.Value().size(), 3u);
    const ScriptStep& tap = steps.Value()[0];
    EXPECT_EQ(tap.kind, ScriptStep::Kind::Tap);
    EXPECT_EQ(tap.tick, 120);
    EXPECT_EQ(tap.line, 3);
    EXPECT_EQ(tap.path, "UI_2/WorldmapPopup/Node_1");
    const ScriptStep& key = steps.Value()[1];
    EXPECT_EQ(key.kind, ScriptStep::Kind::Key);
    EXPECT_EQ(key.key, KeyCode::Escape);
    EXPECT_TRUE(key.down);
    const ScriptStep& drag = steps.Value()[2];
    EXPECT_EQ(drag.kind, ScriptStep::Kind::Drag);
    EXPECT_EQ(drag.delta, (Vector2{40, -10}));
    EXPECT_EQ(drag.ticks, 10);
}

TEST(ScriptedInputTest, ABadLineIsAnErrorNamingItsNumber) {
    struct BadScript {
        const char* text;
        const char* message;
    };
    const BadScript cases[] = {
        {"{\"tick\": 1, \"tap\": \"A\"}\n{tick: 2}", "Script 's' line 2 is not JSON"},
        {"[1, 2]", "Script 's' line 1 is not a JSON object"},
        {"{\"tick\": 1, \"after\": 2, \"tap\": \"A\"}", "Script 's' line 1 needs 'tick' or 'after', not both"},
        {"{\"after\": -2, \"tap\": \"A\"}", "Script 's' line 1 needs a whole 'after' of 0 to 450359962737"},
        {"{\"until\": \"A\"}", "Script 's' line 1 needs a whole 'within' of 1 to 1000000"},
        {"{\"until\": \"A\", \"within\": 0}", "Script 's' line 1 needs a whole 'within' of 1 to 1000000"},
        {"{\"expect\": \"A\", \"text\": 5}", "Script 's' line 1 needs a 'text' that is a string"},
        {"{\"type\": \"A\"}", "Script 's' line 1 needs the 'text' to type"},
        {"{\"screenshot\": \"\"}", "Script 's' line 1 'screenshot' needs a file"},
        {"{\"expect\": \"A\", \"within\": 5}", "Script 's' line 1 has an unknown field 'within'"},
        {"{\"tick\": -1, \"tap\": \"A\"}", "Script 's' line 1 needs a whole 'tick' of 0 to 450359962737"},
        {"{\"tick\": 1.5, \"tap\": \"A\"}", "Script 's' line 1 needs a whole 'tick' of 0 to 450359962737"},
        {"{\"tick\": 1}", "Script 's' line 1 needs exactly one of 'tap', 'key', 'drag', 'until', 'expect', 'type' and 'screenshot'"},
        {"{\"tick\": 1, \"tap\": \"A\", \"key\": \"A\", \"down\": true}",
         "Script 's' line 1 needs exactly one of 'tap', 'key', 'drag', 'until', 'expect', 'type' and 'screenshot'"},
        {"{\"tick\": 1, \"tap\": \"\"}", "Script 's' line 1 'tap' needs a path"},
        {"{\"tick\": 1, \"key\": \"Enter\", \"down\": true}", "Script 's' line 1 'key' names no key: \"Enter\""},
        {"{\"tick\": 1, \"key\": \"A\"}", "Script 's' line 1 needs 'down' true or false"},
        {"{\"tick\": 1, \"drag\": \"A\", \"delta\": [1]}", "Script 's' line 1 needs a 'delta' of [x, y]"},
        {"{\"tick\": 1, \"drag\": \"A\", \"delta\": [1, 2], \"ticks\": 0}", "Script 's' line 1 needs a whole 'ticks' of 1 to 100000"},
        {"\n\n{\"tick\": 1, \"tap\": \"A\", \"times\": 2}", "Script 's' line 3 has an unknown field 'times'"},
    };
    for (const BadScript& c : cases) {
        const auto steps = ScriptedInput::Parse(c.text, "s");
        EXPECT_EQ(steps.ErrorMessage(), c.message) << c.text;
    }
    EXPECT_EQ(ScriptedInput::ReadFile("/nonexistent/run.jsonl").ErrorMessage(),
              "Script '/nonexistent/run.jsonl' cannot be read");
    const test_support::TempFolder folder;
    EXPECT_EQ(ScriptedInput::ReadFile(folder.Path()).ErrorMessage(),
              fmt::format("Script '{0}' is a folder, not a file", folder.Path().string()));
}

// A line's time goes no later than the loop counts to (the stop --frames
// takes at most), so that adding an "after" to the tick of the line before
// never overflows; a time beyond it is refused with the line's number.
TEST(ScriptedInputTest, ATimeBeyondTheLoopsLastTickIsRefused) {
    const std::string last = std::to_string(MainLoop::kMaxTicks);
    struct Case {
        std::string time;
        bool read;
    };
    const Case cases[] = {
        {last, true},
        {std::to_string(MainLoop::kMaxTicks + 1), false},
        {"9223372036854775807", false},
        {"18446744073709551615", false},
    };
    for (const char* key : {"tick", "after"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " " + c.time);
            const auto steps = ScriptedInput::Parse(
                "{\"tick\": 1, \"tap\": \"A\"}\n{\"" + std::string(key) + "\": " + c.time + ", \"tap\": \"A\"}", "s");
            EXPECT_EQ(steps.ErrorMessage(),
                      c.read ? "" : "Script 's' line 2 needs a whole '" + std::string(key) + "' of 0 to " + last);
        }
    }
}

// A step written as a line reads back as the same step: records keep the
// keys and taps they did not turn into battle input this way.
TEST(ScriptedInputTest, AWrittenStepReadsBackTheSame) {
    const auto steps = ScriptedInput::Parse(
        "{\"tick\": 120, \"tap\": \"UI_2/WorldmapPopup/Node_1\"}\n"
        "{\"tick\": 130, \"key\": \"Escape\", \"down\": true}\n"
        "{\"tick\": 131, \"key\": \"7\", \"down\": false}\n"
        "{\"tick\": 200, \"drag\": \"UI/Pad/Stick\", \"delta\": [40.25, -0.1], \"ticks\": 10}\n"
        "{\"until\": \"UI/Hub\", \"within\": 300}\n"
        "{\"after\": 4, \"expect\": \"UI/Hub/Soul\", \"text\": \"500\"}\n"
        "{\"expect\": \"UI/Hub\"}\n"
        "{\"type\": \"UI/Name\", \"text\": \"Mina\"}\n"
        "{\"after\": 2, \"screenshot\": \"hub.png\"}\n",
        "run.jsonl");
    ASSERT_TRUE(steps.Ok()) << steps.ErrorMessage();
    std::string written;
    for (const ScriptStep& step : steps.Value()) written += ScriptedInput::WriteLine(step) + "\n";
    const auto again = ScriptedInput::Parse(written, "written");
    ASSERT_TRUE(again.Ok()) << again.ErrorMessage() << "\n" << written;
    ASSERT_EQ(again.Value().size(), steps.Value().size());
    for (std::size_t i = 0; i < steps.Value().size(); ++i) {
        const ScriptStep& a = steps.Value()[i];
        const ScriptStep& b = again.Value()[i];
        EXPECT_EQ(std::tie(a.tick, a.afterPrevious, a.kind, a.path, a.text, a.key, a.down, a.delta, a.ticks),
                  std::tie(b.tick, b.afterPrevious, b.kind, b.path, b.text, b.key, b.down, b.delta, b.ticks))
            << ScriptedInput::WriteLine(a);
    }
}

// The lines of other kinds go to the game's reader, in file order, told
// whether a line came before; its refusal is the script's error at that
// line. Pointer and key lines never reach it.
TEST(ScriptedInputTest, OtherLinesGoToTheirReaderWhoseRefusalNamesTheLine) {
    std::vector<std::pair<std::string, bool>> given;
    const ScriptedInput::OtherLineReader reader = [&given](const json::Json& line, bool first) {
        if (line.contains("bad")) throw Error("is bad");
        given.emplace_back(json::Dump(line), first);
    };
    const auto steps = ScriptedInput::Parse(
        "\n{\"seed\": 7}\n{\"tick\": 3, \"tap\": \"A\"}\n{\"tick\": 1, \"act\": 2}\n", "s", reader);
    ASSERT_TRUE(steps.Ok()) << steps.ErrorMessage();
    EXPECT_EQ(steps.Value().size(), 1u);
    EXPECT_EQ(given, (std::vector<std::pair<std::string, bool>>{{R"({"seed":7})", true}, {R"({"tick":1,"act":2})", false}}));
    EXPECT_EQ(ScriptedInput::Parse("{\"tick\": 3, \"tap\": \"A\"}\n{\"bad\": 1}", "s", reader).ErrorMessage(),
              "Script 's' line 2 is bad");
    EXPECT_EQ(ScriptedInput::Parse("{\"tick\": 3, \"tap\": \"\", \"bad\": 1}", "s", reader).ErrorMessage(),
              "Script 's' line 1 'tap' needs a path")
        << "a tap line stays the platform's";
}

// A script file played through the pump into the input, and the input's
// touches through the interface's real hit test.
class ScriptedTapTest : public ::testing::Test {
protected:
    std::unique_ptr<ScriptedInput> Play(const std::string& text) {
        const auto file = folder.Path() / "run.jsonl";
        std::ofstream(file) << text;
        auto steps = ScriptedInput::ReadFile(file);
        EXPECT_TRUE(steps.Ok()) << steps.ErrorMessage();
        auto pump = std::make_unique<ScriptedInput>(std::make_unique<HeadlessEventPump>(&input), input,
                                                    std::move(steps).Value());
        pump->SetScreen(&screen);
        return pump;
    }

    // One tick as the game runs it: the events, then the interface's touches.
    std::vector<PlatformEvent> Tick(EventPump& pump) {
        std::vector<PlatformEvent> events = pump.Poll();
        interface.events.Process(input);
        return events;
    }

    test_support::TempFolder folder;
    Input input;
    test_support::UiTestScene interface;
    std::vector<std::filesystem::path> screenshots;
    ui::SceneScriptScreen screen{interface.scene, [this](const std::filesystem::path& file) {
                                     screenshots.push_back(file);
                                     return std::string(file == "bad.png" ? "the disk is full" : "");
                                 }};
};

TEST_F(ScriptedTapTest, ATapLineClicksTheButtonAtItsPathInItsTick) {
    SceneObject& attack = interface.AddButton("Attack", {200, -150}, {80, 80});
    SceneObject& cover = interface.AddButton("Cover", {-200, 0}, {300, 300}, 5);
    interface.AddButton("Hidden", {0, 0}, {50, 50}, 0, &cover);
    int attacks = 0;
    int covers = 0;
    attack.GetComponent<ui::Button>()->onClick.Add([&] { ++attacks; });
    cover.GetComponent<ui::Button>()->onClick.Add([&] { ++covers; });
    auto pump = Play(
        "{\"tick\": 2, \"tap\": \"UI/Attack\"}\n"
        "{\"tick\": 5, \"tap\": \"UI/Cover/Hidden\"}\n");
    for (int tick = 0; tick < 3; ++tick) Tick(*pump);
    EXPECT_EQ(attacks, 0);  // pressed in tick 2, let go in tick 3
    Tick(*pump);
    EXPECT_EQ(attacks, 1);
    for (int tick = 4; tick < 8; ++tick) Tick(*pump);
    // The hidden button is under the deeper cover: the tap is the cover's.
    EXPECT_EQ(covers, 1);
    EXPECT_TRUE(pump->Finished());
}

TEST_F(ScriptedTapTest, DragsMoveOverTheirTicksAndKeysReachTheInput) {
    SceneObject& stick = interface.AddButton("Stick", {0, 0}, {100, 100});
    Vector2 dragged{};
    int ends = 0;
    auto& listener = ui::EventListener::Get(stick);
    listener.onDrag.Add([&](Vector2 delta) { dragged = dragged + delta; });
    listener.onDragEnd.Add([&] { ++ends; });
    auto pump = Play(
        "{\"tick\": 0, \"drag\": \"UI/Stick\", \"delta\": [60, 0], \"ticks\": 4}\n"
        "{\"tick\": 1, \"key\": \"Escape\", \"down\": true}\n"
        "{\"tick\": 2, \"key\": \"Escape\", \"down\": false}\n");
    Tick(*pump);
    const auto second = Tick(*pump);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(second, (std::vector<PlatformEvent>{{PlatformEventType::Back}}));
    Tick(*pump);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    for (int tick = 3; tick < 6; ++tick) Tick(*pump);
    EXPECT_NEAR(dragged.x, 60.0f, 1e-3f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(pump->Finished());
}

// A tap due while a drag is still down waits until the drag has let go
// (and the tick after, when the input takes a new touch), so it clicks
// rather than ending the drag.
TEST_F(ScriptedTapTest, ATapDueDuringADragPlaysOnceTheDragHasLetGo) {
    SceneObject& grid = interface.AddButton("Grid", {0, 0}, {100, 100});
    SceneObject& tab = interface.AddButton("Tab", {200, -150}, {80, 80});
    Vector2 dragged{};
    int ends = 0;
    int clicks = 0;
    auto& listener = ui::EventListener::Get(grid);
    listener.onDrag.Add([&](Vector2 delta) { dragged = dragged + delta; });
    listener.onDragEnd.Add([&] { ++ends; });
    tab.GetComponent<ui::Button>()->onClick.Add([&] { ++clicks; });
    auto pump = Play(
        "{\"tick\": 0, \"drag\": \"UI/Grid\", \"delta\": [0, -40], \"ticks\": 8}\n"
        "{\"after\": 2, \"tap\": \"UI/Tab\"}\n"
        "{\"after\": 1, \"tap\": \"UI/Tab\"}\n");
    for (int tick = 0; tick < 20 && !pump->Finished(); ++tick) Tick(*pump);
    EXPECT_TRUE(pump->Finished());
    EXPECT_NEAR(std::abs(dragged.y), 40.0f, 1e-3f) << "the drag ran its whole way";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clicks, 2) << "a tap right after a tap waits for the finger too";
}

TEST_F(ScriptedTapTest, APathNotOnTheScreenIsLoggedAndSkipped) {
    auto pump = Play("{\"tick\": 0, \"tap\": \"UI/Nowhere\"}\n");
    test_support::LogCapture log;
    Tick(*pump);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Script line 1: nothing on the screen at 'UI/Nowhere'"}));
    EXPECT_TRUE(input.Touches().empty());
}

// A wait holds the lines after it until its path shows; "after" counts from
// the tick the line before played (or its wait was met), and a ticked line
// a wait has passed plays at once.
TEST_F(ScriptedTapTest, LinesAfterAWaitPlayFromTheTickItWasMet) {
    SceneObject& play = interface.AddButton("Play", {0, 0}, {80, 80});
    play.SetActive(false);
    std::vector<int64_t> clicks;
    int64_t tick = 0;
    play.GetComponent<ui::Button>()->onClick.Add([&] { clicks.push_back(tick); });
    auto pump = Play(
        "{\"until\": \"UI/Play\", \"within\": 50}\n"
        "{\"after\": 3, \"tap\": \"UI/Play\"}\n"
        "{\"tick\": 2, \"tap\": \"UI/Play\"}\n");
    for (; tick < 10; ++tick) Tick(*pump);
    EXPECT_TRUE(clicks.empty()) << "nothing plays while the wait holds";
    play.SetActive(true);
    for (; tick < 30; ++tick) Tick(*pump);
    // Met in tick 10: pressed in 13, let go in 14; the ticked line follows
    // at once: pressed in 13 too, so one press, then one more in 14.
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), 14);
    EXPECT_TRUE(pump->Finished());
    EXPECT_TRUE(pump->StopReason().empty()) << pump->StopReason();
    ASSERT_EQ(pump->Played().size(), 2u);
    EXPECT_EQ(pump->Played()[0].tick, 13) << "a record keeps the tick a line played in";
}

// An optional wait that runs out leaves out the lines up to the next wait,
// and the script goes on from there.
TEST_F(ScriptedTapTest, AnOptionalWaitThatRunsOutLeavesOutItsLines) {
    SceneObject& play = interface.AddButton("Play", {0, 0}, {80, 80});
    int plays = 0;
    play.GetComponent<ui::Button>()->onClick.Add([&] { ++plays; });
    auto pump = Play(
        "{\"until\": \"UI/Notice\", \"within\": 5, \"optional\": true}\n"
        "{\"tap\": \"UI/Notice\"}\n"
        "{\"key\": \"J\", \"down\": true}\n"
        "{\"until\": \"UI/Play\", \"within\": 5}\n"
        "{\"tap\": \"UI/Play\"}\n");
    test_support::LogCapture log;
    for (int tick = 0; tick < 12; ++tick) Tick(*pump);
    EXPECT_TRUE(pump->StopReason().empty()) << pump->StopReason();
    EXPECT_FALSE(input.GetKey(KeyCode::J)) << "left out with its wait";
    EXPECT_EQ(plays, 1);
    EXPECT_TRUE(pump->Finished());
}

// The lines that read the screen end the script when they fail: the
// failure names the line, the path and what was there, and the pump asks
// the game to quit.
TEST_F(ScriptedTapTest, AFailingWaitCheckTypingOrScreenshotNamesItsLineAndWhatWasThere) {
    SceneObject& soul = interface.AddButton("Soul", {0, 0}, {80, 80});
    soul.AddComponent<ui::Label>().text = "120";
    SceneObject& hidden = interface.AddButton("Hidden", {100, 0}, {80, 80});
    hidden.SetActive(false);
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"{\"until\": \"UI/Hidden\", \"within\": 5}",
         "Script line 1 waited 5 ticks for 'UI/Hidden' to show; there is an object there that does not show"},
        {"\n{\"expect\": \"UI/Soul\", \"text\": \"500\"}",
         "Script line 2 expected 'UI/Soul' to show '500'; there is an object there showing '120'"},
        {"{\"expect\": \"UI/Gone\"}", "Script line 1 expected 'UI/Gone' to show; there is nothing there"},
        {"{\"type\": \"UI/Hidden\", \"text\": \"Mina\"}",
         "Script line 1 found no field to type into at 'UI/Hidden'; there is an object there that does not show"},
        {"{\"screenshot\": \"bad.png\"}", "Script line 1 could not write the screenshot 'bad.png': the disk is full"},
    };
    for (const Case& c : cases) {
        auto pump = Play(std::string(c.script) + "\n{\"tick\": 0, \"key\": \"J\", \"down\": true}\n");
        test_support::LogCapture log;
        bool quit = false;
        for (int tick = 0; tick < 10; ++tick)
            for (const PlatformEvent& event : Tick(*pump)) quit = quit || event.type == PlatformEventType::Quit;
        EXPECT_EQ(pump->StopReason(), c.failure) << c.script;
        EXPECT_TRUE(quit) << c.script;
        EXPECT_TRUE(pump->Finished()) << c.script;
        EXPECT_FALSE(input.GetKey(KeyCode::J)) << "no line plays after a failure: " << c.script;
    }
}

// Checks that hold pass on; a screenshot is written by the screen; typing
// taps the field and sends its text two ticks later.
TEST_F(ScriptedTapTest, ChecksThatHoldPassAndTypingSendsItsTextAfterTheTap) {
    SceneObject& soul = interface.AddButton("Soul", {0, 0}, {80, 80});
    soul.AddComponent<ui::Label>().text = "120";
    SceneObject& name = interface.AddButton("Name", {200, 0}, {80, 80});
    int taps = 0;
    name.GetComponent<ui::Button>()->onClick.Add([&] { ++taps; });
    auto pump = Play(
        "{\"expect\": \"UI/Soul\", \"text\": \"120\"}\n"
        "{\"expect\": \"UI/Name\"}\n"
        "{\"screenshot\": \"hub.png\"}\n"
        "{\"type\": \"UI/Name\", \"text\": \"Mina\"}\n");
    std::vector<std::string> texts;
    for (int tick = 0; tick < 5; ++tick) {
        Tick(*pump);
        texts.emplace_back(input.TextThisTick());
    }
    EXPECT_TRUE(pump->StopReason().empty()) << pump->StopReason();
    EXPECT_EQ(screenshots, (std::vector<std::filesystem::path>{"hub.png"}));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "", "Mina", "", ""}));
    EXPECT_TRUE(pump->Finished());
}

// The game plays its own lines when each tick's have been played: the key
// of the tick is down by the time the listener hears of the tick.
TEST_F(ScriptedTapTest, TheTickListenerHearsEveryPollAfterItsLines) {
    auto pump = Play("{\"tick\": 1, \"key\": \"J\", \"down\": true}\n");
    std::vector<std::pair<int64_t, bool>> heard;
    pump->SetTickListener([&](int64_t tick) { heard.emplace_back(tick, input.GetKey(KeyCode::J)); });
    for (int i = 0; i < 3; ++i) Tick(*pump);
    EXPECT_EQ(heard, (std::vector<std::pair<int64_t, bool>>{{0, false}, {1, true}, {2, true}}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::engine
