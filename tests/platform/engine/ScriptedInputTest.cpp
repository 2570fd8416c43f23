#include "platform/engine/ScriptedInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>
#include <utility>

#include "platform/Error.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/json/Json.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/core/LogCapture.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"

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
        {"{\"tap\": \"A\"}", "Script 's' line 1 needs a whole 'tick' of 0 or more"},
        {"{\"tick\": -1, \"tap\": \"A\"}", "Script 's' line 1 needs a whole 'tick' of 0 or more"},
        {"{\"tick\": 1.5, \"tap\": \"A\"}", "Script 's' line 1 needs a whole 'tick' of 0 or more"},
        {"{\"tick\": 1}", "Script 's' line 1 needs exactly one of 'tap', 'key' and 'drag'"},
        {"{\"tick\": 1, \"tap\": \"A\", \"key\": \"A\", \"down\": true}",
         "Script 's' line 1 needs exactly one of 'tap', 'key' and 'drag'"},
        {"{\"tick\": 1, \"tap\": \"\"}", "Script 's' line 1 'tap' needs a path"},
        {"{\"tick\": 1, \"key\": \"Enter\", \"down\": true}", "Script 's' line 1 'key' names no key: \"Enter\""},
        {"{\"tick\": 1, \"key\": \"A\"}", "Script 's' line 1 needs 'down' true or false"},
        {"{\"tick\": 1, \"drag\": \"A\", \"delta\": [1]}", "Script 's' line 1 needs a 'delta' of [x, y]"},
        {"{\"tick\": 1, \"drag\": \"A\", \"delta\": [1, 2], \"ticks\": 0}", "Script 's' line 1 needs 'ticks' of 1 to 100000"},
        {"\n\n{\"tick\": 1, \"tap\": \"A\", \"times\": 2}", "Script 's' line 3 has an unknown field 'times'"},
    };
    for (const BadScript& c : cases) {
        const auto steps = ScriptedInput::Parse(c.text, "s");
        EXPECT_EQ(steps.ErrorMessage(), c.message) << c.text;
    }
    EXPECT_EQ(ScriptedInput::ReadFile("/nonexistent/run.jsonl").ErrorMessage(),
              "Script '/nonexistent/run.jsonl' cannot be read");
}

// A step written as a line reads back as the same step: records keep the
// keys and taps they did not turn into battle input this way.
TEST(ScriptedInputTest, AWrittenStepReadsBackTheSame) {
    const auto steps = ScriptedInput::Parse(
        "{\"tick\": 120, \"tap\": \"UI_2/WorldmapPopup/Node_1\"}\n"
        "{\"tick\": 130, \"key\": \"Escape\", \"down\": true}\n"
        "{\"tick\": 131, \"key\": \"7\", \"down\": false}\n"
        "{\"tick\": 200, \"drag\": \"UI/Pad/Stick\", \"delta\": [40.25, -0.1], \"ticks\": 10}\n",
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
        EXPECT_EQ(std::tie(a.tick, a.kind, a.path, a.key, a.down, a.delta, a.ticks),
                  std::tie(b.tick, b.kind, b.path, b.key, b.down, b.delta, b.ticks))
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
        pump->SetLocator([this](std::string_view path) -> std::optional<Vector2> {
            const SceneObject* object = ui::FindByPath(interface.scene, path);
            if (object == nullptr || !object->ActiveInHierarchy()) return std::nullopt;
            return ui::ScreenPointOf(interface.scene, *object);
        });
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

TEST_F(ScriptedTapTest, APathNotOnTheScreenIsLoggedAndSkipped) {
    auto pump = Play("{\"tick\": 0, \"tap\": \"UI/Nowhere\"}\n");
    test_support::LogCapture log;
    Tick(*pump);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Script line 1: nothing on the screen at 'UI/Nowhere'"}));
    EXPECT_TRUE(input.Touches().empty());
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
