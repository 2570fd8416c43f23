#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/input/InputRecorder.h"
#include "app/input/RunInputScript.h"
#include "app/input/SceneBattleInput.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/HeroRunData.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/scene/DungeonService.h"
#include "main/game/GameRun.h"
#include "platform/engine/Input.h"
#include "platform/engine/ScriptedInput.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SceneScriptScreen.h"
#include "support/platform/ScopedEnvironment.h"
#include "support/platform/TempFolder.h"
#include "support/platform/ui/UiTestScene.h"
#include "userdata/SkillEquippedData.h"

namespace GAME_FILE_LOCAL {

// The hero after one battle step.
struct HeroStep {
    int32_t frame = 0;
    std::string state;
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const HeroStep&, const HeroStep&) = default;
    friend std::ostream& operator<<(std::ostream& out, const HeroStep& step) {
        return out << "frame " << step.frame << " " << step.state << " at (" << step.x << ", " << step.y << ")";
    }
};

// The hero's state name and position at every battle step of a run, and
// skill 1001 put in its first slot as soon as the battle is bound.
struct HeroTrace {
    std::vector<HeroStep> steps;
    bool skillEquipped = false;

    void AfterFrame(const platform::engine::Scene& scene) {
        EquipFirstSkill(scene);
        const app::SceneBattleInput battle = app::SceneBattleInput::Of(scene);
        if (battle.hero == nullptr) return;
        const int32_t frame = battle.input->GetCurrentFrame();
        if (!steps.empty() && steps.back().frame == frame) return;
        const auto* body = battle.hero->GetComponent<battle::CharacterMediatorComponent>();
        const auto* machine = battle.hero->GetComponent<battle::CharacterStateMachineComponent>();
        if (body == nullptr || machine == nullptr) return;
        steps.push_back({frame, std::string(machine->GetCurrentStateName()), body->Position().x, body->Position().y});
    }

    static std::shared_ptr<dungeon::DungeonService> Board(const platform::engine::Scene& scene) {
        const platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        const auto* view = root != nullptr ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view != nullptr ? view->GetContext() : nullptr;
        return context != nullptr ? context->Injection().TryGet<dungeon::DungeonService>() : nullptr;
    }

    void EquipFirstSkill(const platform::engine::Scene& scene) {
        if (skillEquipped) return;
        const auto board = Board(scene);
        auto* run = board ? board->GetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME) : nullptr;
        if (run == nullptr) return;
        run->GetSkillEquippedData(*run->MainCharacterData()).GetListActiveSkillEquipped() = {1001};
        skillEquipped = true;
    }

    bool Visits(std::string_view state) const {
        return std::any_of(steps.begin(), steps.end(), [state](const HeroStep& step) { return step.state == state; });
    }
    // The hero's x at the step of that frame.
    float XAt(int32_t frame) const {
        const auto found = std::find_if(steps.begin(), steps.end(), [frame](const HeroStep& step) { return step.frame == frame; });
        return found != steps.end() ? found->x : 0.0f;
    }
};

struct RunOutput {
    int status = 0;
    std::string out;
    std::string err;
};

// The battle starts once the title has been tapped through to the main
// scene and the battle's scene has loaded behind the loading screen, each
// load taking at least a second: the scripts below count their ticks from
// about then, and the hero's trace counts the battle's own frames.
constexpr int kBattleLoadTicks = 80;

// Enter pressed every tenth of a second while the title loads: the presses
// before it invites the tap and after the first accepted one do nothing.
std::string TitleEnters() {
    std::string presses;
    for (int tick = 10; tick <= 60; tick += 5)
        presses += "{\"tick\": " + std::to_string(tick) + ", \"key\": \"Return\", \"down\": true}\n{\"tick\": " +
                   std::to_string(tick + 1) + ", \"key\": \"Return\", \"down\": false}\n";
    return presses;
}

// The script with every line's tick moved past the battle's load.
std::string AfterTheLoad(const std::string& script) {
    static const std::regex tick("\"tick\": ([0-9]+)");
    std::string moved;
    auto at = script.cbegin();
    for (std::sregex_iterator it(script.begin(), script.end(), tick), end; it != end; ++it) {
        moved.append(at, script.cbegin() + it->position());
        moved += "\"tick\": " + std::to_string(std::stoi((*it)[1].str()) + kBattleLoadTicks);
        at = script.cbegin() + it->position() + it->length();
    }
    moved.append(at, script.cend());
    return moved;
}


// One unthrottled run of the game in the folder.
class ScriptedRun {
public:
    explicit ScriptedRun(const test_support::TempFolder& folder) : folder_(folder) {
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = (folder.Path() / "save").string();
        options.frames = 200 + kBattleLoadTicks;
        options.autoPlay = false;
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const auto file = folder_.Path() / name;
        std::ofstream(file) << text;
        return file;
    }

    RunOutput Run(HeroTrace* trace = nullptr) {
        std::ostringstream out;
        testing::internal::CaptureStderr();
        RunOutput run;
        run.status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                       [trace](platform::engine::Scene& scene) {
                                           if (trace != nullptr) trace->AfterFrame(scene);
                                       });
        run.err = testing::internal::GetCapturedStderr();
        run.out = out.str();
        return run;
    }

    app_main::GameOptions options;

private:
    const test_support::TempFolder& folder_;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kPad = "UI_Camera1/DungeonInterfaceView/InputContainer/UserButtonInputLayout/";

// A script of the hero's own input and of the pad: run right, jump, let go
// of the stick, attack on the pad, and cast the first skill.
std::string ShortScript() {
    return AfterTheLoad("{\"tick\": 40, \"role\": \"m\", \"ActionType\": 1, \"vectorX\": 1, \"vectorY\": 0.01}\n"
           "{\"tick\": 70, \"role\": \"m\", \"ActionType\": 3}\n"
           "{\"tick\": 72, \"role\": \"m\", \"ActionType\": 4}\n"
           "{\"tick\": 90, \"role\": \"m\", \"ActionType\": 2}\n"
           "{\"tick\": 110, \"tap\": \"" + kPad + "Attack\"}\n"
           "{\"tick\": 140, \"tap\": \"" + kPad + "Skill1/ButtonSkillView\"}\n");
}

// A script's refused line stops the game before it runs, naming the line.
TEST(ScriptedAndRecordedRunTest, ARefusedScriptLineStopsTheGameBeforeTheRun) {
    test_support::TempFolder folder;
    ScriptedRun game(folder);
    game.options.script = game.Write("bad.jsonl", "{\"tick\": 40, \"role\": \"m\", \"ActionType\": 7}\n\n"
                                                  "{\"tick\": 50, \"role\": \"m\", \"ActionType\": 39}\n")
                              .string();
    const RunOutput run = game.Run();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The game cannot start: Script '" + *game.options.script +
                           "' line 3 has the ActionType 39, which is no action (1 to 38)"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("Simulation steps"), std::string::npos) << "nothing ran";
}

// The keys of the pad, then Escape, which pauses the battle.
std::string KeysScript() {
    return AfterTheLoad("{\"tick\": 40, \"key\": \"D\", \"down\": true}\n"
           "{\"tick\": 75, \"key\": \"K\", \"down\": true}\n"
           "{\"tick\": 77, \"key\": \"K\", \"down\": false}\n"
           "{\"tick\": 90, \"key\": \"D\", \"down\": false}\n"
           "{\"tick\": 110, \"key\": \"J\", \"down\": true}\n"
           "{\"tick\": 112, \"key\": \"J\", \"down\": false}\n"
           "{\"tick\": 140, \"key\": \"U\", \"down\": true}\n"
           "{\"tick\": 142, \"key\": \"U\", \"down\": false}\n"
           "{\"tick\": 175, \"key\": \"Escape\", \"down\": true}\n"
           "{\"tick\": 176, \"key\": \"Escape\", \"down\": false}\n");
}

// A run recorded and its record played as a script run the same battle:
// the hero's state and position agree at every step. The record holds the
// run's seed and node, the pad's taps and keys as the hero's own actions,
// and the keys off the pad as they were.
TEST(ScriptedAndRecordedRunTest, ARecordPlayedAsAScriptRunsTheSameHeroTrace) {
    struct Case {
        const char* label;
        std::string script;
        std::vector<std::string> recorded;    // in the record
        std::vector<std::string> notRecorded;
        bool pauses;
        bool autoPlay = false;
    };
    const Case cases[] = {
        {"battle input and pad taps", ShortScript(), {R"("ActionType":3})", R"("ActionType":7})", R"("ActionType":9})"},
         {"tap"},
         false},
        {"pad keys and Escape", KeysScript(),
         {R"("ActionType":1,)", R"("ActionType":3})", R"("ActionType":7})", R"("ActionType":9})",
          R"("key":"Escape","down":true})", R"("key":"Escape","down":false})"},
         {R"("key":"D")", R"("key":"J")", R"("key":"U")"},
         true},
        {"pad keys on auto-play, which the stick holds off", KeysScript(), {R"("ActionType":1,)"}, {R"("key":"D")"}, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder folder;
        ScriptedRun game(folder);
        game.options.script = game.Write("short.jsonl", c.script).string();
        const auto record = folder.Path() / "record.jsonl";
        game.options.record = record.string();
        game.options.seed = 20261228;
        game.options.autoPlay = c.autoPlay;
        HeroTrace live;
        const RunOutput recorded = game.Run(&live);
        ASSERT_EQ(recorded.status, 0) << recorded.out << recorded.err;
        ASSERT_GT(live.steps.size(), 100u) << recorded.out;
        EXPECT_GT(live.XAt(70) - live.XAt(40), 0.5f) << "the hero ran to the right";
        EXPECT_TRUE(live.Visits(battle::StateName::RUN));
        EXPECT_TRUE(live.Visits(battle::StateName::SKILL)) << "skill 1 was cast from the pad";

        const std::string lines = ReadText(record);
        EXPECT_EQ(lines.substr(0, lines.find('\n')), R"({"seed":20261228,"mode":"node","node":1,"from":"title"})");
        for (const std::string& line : c.recorded) EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
        for (const std::string& line : c.notRecorded) EXPECT_EQ(lines.find(line), std::string::npos) << line << "\n" << lines;

        test_support::TempFolder replayFolder;
        ScriptedRun replay(replayFolder);
        replay.options.script = record.string();
        replay.options.autoPlay = c.autoPlay;
        HeroTrace replayed;
        const RunOutput again = replay.Run(&replayed);
        ASSERT_EQ(again.status, 0) << again.out << again.err;
        EXPECT_EQ(replayed.steps, live.steps);
        EXPECT_NE(again.out.find("20261228"), std::string::npos) << "the record's seed, not a drawn one\n" << again.out;
        const auto stepsRun = [](const std::string& out) { return out.substr(out.find("Simulation steps")); };
        EXPECT_EQ(stepsRun(again.out), stepsRun(recorded.out)) << "paused as long";
        EXPECT_EQ(stepsRun(recorded.out) != fmt::format("Simulation steps: {0}\n", 200 + kBattleLoadTicks),
                  c.pauses)
            << recorded.out;
    }
}

// A whole battle of node 1 on auto-play, steered now and then with the
// pad's keys, recorded and played again from its record alone: the same
// result block, to the damage taken and the steps run.
TEST(ScriptedAndRecordedRunTest, AWholeRecordedBattleEndsTheSameWhenReplayed) {
    const std::string keys = "{\"tick\": 60, \"key\": \"D\", \"down\": true}\n"
                             "{\"tick\": 90, \"key\": \"J\", \"down\": true}\n"
                             "{\"tick\": 92, \"key\": \"J\", \"down\": false}\n"
                             "{\"tick\": 110, \"key\": \"K\", \"down\": true}\n"
                             "{\"tick\": 112, \"key\": \"K\", \"down\": false}\n"
                             "{\"tick\": 170, \"key\": \"L\", \"down\": true}\n"
                             "{\"tick\": 172, \"key\": \"L\", \"down\": false}\n"
                             "{\"tick\": 260, \"key\": \"D\", \"down\": false}\n"
                             "{\"tick\": 330, \"key\": \"U\", \"down\": true}\n"
                             "{\"tick\": 332, \"key\": \"U\", \"down\": false}\n"
                             "{\"tick\": 400, \"key\": \"A\", \"down\": true}\n"
                             "{\"tick\": 460, \"key\": \"A\", \"down\": false}\n";
    test_support::TempFolder folder;
    ScriptedRun game(folder);
    game.options.frames.reset();
    game.options.autoPlay.reset();
    game.options.seed = 11;
    game.options.script = game.Write("keys.jsonl", keys).string();
    const auto record = folder.Path() / "record.jsonl";
    game.options.record = record.string();
    const RunOutput recorded = game.Run();
    ASSERT_EQ(recorded.status, 0) << recorded.out << recorded.err;
    ASSERT_NE(recorded.out.find("Result: "), std::string::npos) << recorded.out;

    test_support::TempFolder replayFolder;
    ScriptedRun replay(replayFolder);
    replay.options.frames.reset();
    replay.options.autoPlay.reset();
    replay.options.script = record.string();
    const RunOutput again = replay.Run();
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    const auto block = [](const std::string& out) { return out.substr(out.find("World-map node")); };
    EXPECT_EQ(block(again.out), block(recorded.out));

    // The record carried the player's input: the seed alone plays another battle.
    test_support::TempFolder unsteeredFolder;
    ScriptedRun unsteered(unsteeredFolder);
    unsteered.options.frames.reset();
    unsteered.options.autoPlay.reset();
    unsteered.options.seed = 11;
    const RunOutput alone = unsteered.Run();
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    EXPECT_NE(block(alone.out), block(recorded.out));
}

// A battle-input line due before the battle's hero is there waits for it,
// and is then the hero's: the stick held right from tick 0 runs it right
// from its first steps.
TEST(ScriptedAndRecordedRunTest, ALineDueBeforeTheHeroIsThereWaitsForIt) {
    test_support::TempFolder folder;
    ScriptedRun game(folder);
    game.options.frames = 200;
    game.options.script =
        game.Write("early.jsonl", "{\"tick\": 0, \"role\": \"m\", \"ActionType\": 1, \"vectorX\": 1, \"vectorY\": 0}\n")
            .string();
    HeroTrace trace;
    const RunOutput run = game.Run(&trace);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_GT(trace.steps.size(), 20u) << run.out;
    EXPECT_GT(trace.steps.back().x - trace.steps.front().x, 1.0f);
    EXPECT_EQ(trace.steps.back().state, battle::StateName::RUN);
}

// A record's seed and entry are the run's; an option that names another
// seed, another entry or another mode's is an error before the run, naming
// both.
TEST(ScriptedAndRecordedRunTest, AnOptionThatContradictsTheRecordStopsTheStart) {
    struct Case {
        const char* label;
        const char* record;
        std::optional<int32_t> seed;
        std::optional<int32_t> node;
        std::optional<int32_t> floor;
        std::string message;
    };
    const char* const firstRecord = "{\"seed\": 7, \"node\": 1}\n";
    const char* const floorRecord = "{\"seed\": 7, \"mode\": \"tower\", \"floor\": 2, \"from\": \"title\"}\n";
    const char* const dailyRecord =
        "{\"seed\": 7, \"mode\": \"daily\", \"challenge\": 701, \"rounds\": [1, 3], \"from\": \"hub\"}\n";
    const Case cases[] = {
        {"another seed", firstRecord, 8, std::nullopt, std::nullopt,
         "The game cannot start: the script is of seed 7, but --seed 8 was given"},
        {"another node", firstRecord, std::nullopt, 2, std::nullopt,
         "The game cannot start: the script is of node 1, but --node 2 was given"},
        {"a node's record as a floor", firstRecord, std::nullopt, std::nullopt, 1,
         "The game cannot start: the script is a record of node 1, but --floor 1 was given"},
        {"a floor's record as a node", floorRecord, std::nullopt, 1, std::nullopt,
         "The game cannot start: the script is a record of tower floor 2, but --node 1 was given"},
        {"a daily challenge's record as a floor", dailyRecord, std::nullopt, std::nullopt, 1,
         "The game cannot start: the script is a record of daily challenge 701, but --floor 1 was given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder folder;
        ScriptedRun game(folder);
        game.options.script = game.Write("record.jsonl", c.record).string();
        game.options.seed = c.seed;
        game.options.node = c.node;
        game.options.floor = c.floor;
        const RunOutput run = game.Run();
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Simulation steps"), std::string::npos) << "nothing ran";
    }
}

// A record that cannot be written is an error, before the run when the
// file cannot be made and after it when the writing fails; never silent.
TEST(ScriptedAndRecordedRunTest, ARecordThatCannotBeWrittenFailsTheRun) {
    struct Case {
        const char* label;
        std::string record;
        std::string message;
        bool ran;
    };
    test_support::TempFolder folder;
    const Case cases[] = {
        {"a folder", folder.Path().string(),
         "The game cannot start: the input record '" + folder.Path().string() + "' is a folder", false},
        {"no such folder", (folder.Path() / "none" / "run.jsonl").string(),
         "The game cannot start: the input record '" + (folder.Path() / "none" / "run.jsonl").string() +
             "' cannot be written",
         false},
        {"a full disk", "/dev/full", "The run's input was not recorded: the input record '/dev/full' could not be written",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedRun game(folder);
        game.options.frames = 60;
        game.options.record = c.record;
        const RunOutput run = game.Run();
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Simulation steps") != std::string::npos, c.ran) << run.out;
    }
}

// The windowed game under SDL's dummy video driver: keys of the key
// bindings, scripted, go through the keyboard pad and the pad's own code to
// the hero, which runs right while D is held and casts skill 1 on U.
TEST(ScriptedAndRecordedRunTest, ScriptedKeysInTheWindowedGameMoveTheHeroAndCast) {
    test_support::ScopedEnvironment environment;
    environment.Set("DISPLAY", ":replay-test");
    environment.Set("SDL_VIDEODRIVER", "dummy");
    environment.Set("SDL_AUDIODRIVER", "dummy");
    test_support::TempFolder folder;
    ScriptedRun game(folder);
    game.options.headless = false;
    // Enter taps the title, once it invites the tap; the keys play the battle.
    game.options.script = game.Write("keys.jsonl", TitleEnters() + AfterTheLoad("{\"tick\": 40, \"key\": \"D\", \"down\": true}\n"
                                                                "{\"tick\": 80, \"key\": \"D\", \"down\": false}\n"
                                                                "{\"tick\": 120, \"key\": \"U\", \"down\": true}\n"
                                                                "{\"tick\": 122, \"key\": \"U\", \"down\": false}\n"))
                              .string();
    HeroTrace trace;
    const RunOutput run = game.Run(&trace);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << run.err;
    ASSERT_GT(trace.steps.size(), 100u) << run.out;
    std::vector<std::string> states;
    for (const HeroStep& step : trace.steps) {
        if (states.empty() || states.back() != step.state) states.push_back(step.state);
    }
    const auto at = [&states](std::string_view state) { return std::find(states.begin(), states.end(), state); };
    ASSERT_NE(at(battle::StateName::RUN), states.end()) << testing::PrintToString(states);
    ASSERT_NE(at(battle::StateName::SKILL), states.end()) << testing::PrintToString(states);
    EXPECT_LT(at(battle::StateName::RUN), at(battle::StateName::SKILL)) << "ran, then cast";
    const float ranBy = trace.XAt(80) - trace.XAt(40);
    EXPECT_GT(ranBy, 0.5f) << "D held ran the hero right";
    EXPECT_NEAR(trace.XAt(118), trace.XAt(100), 0.01f) << "and it stopped when D was let go";
}

// The text a name field ends with when the script is played over it, 60
// ticks, the field holding `held` first; the run recorded to `record` when
// one is given.
std::string TypedName(const std::filesystem::path& script, const std::string& held,
                      const std::optional<std::filesystem::path>& record = std::nullopt) {
    test_support::UiTestScene ui;
    auto& field = ui.AddButton("Name", {0, 0}, {300, 60}).AddComponent<platform::ui::InputField>();
    field.SetValue(held);
    platform::engine::Input input;
    app::RunInputScript gameLines;
    auto steps = platform::engine::ScriptedInput::ReadFile(script, gameLines.Reader());
    EXPECT_TRUE(steps.Ok()) << steps.ErrorMessage();
    platform::engine::ScriptedInput pump(std::make_unique<platform::engine::HeadlessEventPump>(&input), input,
                                         std::move(steps).Value());
    platform::ui::SceneScriptScreen screen(ui.scene, [](const std::filesystem::path&) { return std::string(); });
    pump.SetScreen(&screen);
    int64_t tick = 0;
    std::unique_ptr<app::InputRecorder> recorder;
    if (record) {
        auto opened = app::InputRecorder::Open(*record, [&tick] { return tick; }, app::HeroControls(), &pump);
        EXPECT_TRUE(opened.Ok()) << opened.ErrorMessage();
        recorder = std::move(opened).Value();
    }
    for (; tick < 60; ++tick) {
        pump.Poll();
        ui.events.Process(input);
        if (recorder) recorder->AfterFrame(ui.scene, input);
    }
    if (recorder) {
        recorder->KeepScriptPointerLines(pump.Played());
        app::RunIdentity run;
        run.seed = 7;
        EXPECT_TRUE(recorder->Write(run).Ok());
    }
    return field.Value();
}

// A type line deletes what its field holds, a backspace a tick, then types.
// Played again from a record over a field that holds another text (the
// name popup offers a random name each time it opens), it ends with the
// text the recorded run did, the player's own backspace after it included:
// the record keeps the type line and the player's keys, not the presses the
// type line made, which would delete more of the typed text where the field
// held less.
TEST(ScriptedAndRecordedRunTest, ARecordOfTypingEndsWithTheSameTextWhateverTheFieldHeld) {
    test_support::TempFolder folder;
    const auto script = folder.Path() / "name.jsonl";
    std::ofstream(script) << "{\"tick\": 2, \"type\": \"UI/Name\", \"text\": \"Mina\"}\n"
                             "{\"tick\": 40, \"key\": \"Backspace\", \"down\": true}\n"
                             "{\"tick\": 41, \"key\": \"Backspace\", \"down\": false}\n";
    const auto record = folder.Path() / "record.jsonl";
    ASSERT_EQ(TypedName(script, "Garrick12", record), "Min");
    const struct {
        const char* what;
        const char* held;
    } replays[] = {
        {"fewer characters", "Ivor1"},
        {"as many", "Caelum_42"},
        {"more", "Tamsin99Garric"},
        {"none", ""},
    };
    for (const auto& replay : replays) EXPECT_EQ(TypedName(record, replay.held), "Min") << replay.what;
}

}  // namespace GAME_FILE_LOCAL
