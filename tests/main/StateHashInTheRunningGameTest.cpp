#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/run/BattleStateHash.h"
#include "dungeon/setup/BattleField.h"
#include "main/game/BattleClockFault.h"
#include "main/game/GameOptions.h"
#include "main/game/GameRun.h"
#include "main/game/OpeningDrawFault.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

const std::filesystem::path kSource(GAME_SOURCE_DIR);
const std::filesystem::path kScript = kSource / "tests" / "fixtures" / "replay" / "node-1-walk-and-fight.jsonl";

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The comparison the replay check runs: its exit status and what it said.
std::pair<int, std::string> Compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::string command =
        fmt::format("python3 '{0}' '{1}' '{2}' 2>&1", (kSource / "scripts" / "state-hash-diff").string(), a.string(),
                    b.string());
    FILE* pipe = popen(command.c_str(), "r");
    std::string said;
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) said += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

// One headless run of node 1 on a new account with one seed, playing the
// script, with the state hash written to the file; the exit status (and
// the log, when asked for).
int PlayNodeOne(const std::filesystem::path& hashFile, double seconds = 12.0, std::string* log = nullptr) {
    test_support::TempFolder data;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = data.Path().string();
    options.seconds = seconds;
    options.seed = 20261228;
    options.script = kScript.string();
    options.stateHash = hashFile.string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kSource / "data", out);
    const std::string said = testing::internal::GetCapturedStderr();
    if (log) *log = said;
    return status;
}

// Every line the log names a state hash line a battle first moved at by.
std::vector<std::size_t> FirstMovingLines(const std::string& log) {
    static constexpr std::string_view kSaid = "State hash: the battle steps from line ";
    std::vector<std::size_t> lines;
    for (auto at = log.find(kSaid); at != std::string::npos; at = log.find(kSaid, at + 1))
        lines.push_back(std::stoul(log.substr(at + kSaid.size())));
    return lines;
}

TEST(StateHashOption, TakesTheFileItWritesTo) {
    const auto parsed = app_main::ParseGameOptions({"--state-hash", "run.hash", "--headless"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.stateHash, "run.hash");
    EXPECT_FALSE(app_main::ParseGameOptions({"--headless"}).options.stateHash.has_value());
    EXPECT_NE(app_main::GameUsage("game").find("--state-hash F"), std::string::npos);

    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--state-hash"}, "option --state-hash needs a value"},
        {{"--state-hash", ""}, "option --state-hash needs a file"},
    };
    for (const auto& [args, error] : refused) EXPECT_EQ(app_main::ParseGameOptions(args).error, error);
}

TEST(StateHashInTheRunningGame, TwoRunsOfOneSeedAndScriptWriteTheSameHashStepByStep) {
    test_support::TempFolder folder;
    ASSERT_EQ(PlayNodeOne(folder.Path() / "first.hash"), 0);
    ASSERT_EQ(PlayNodeOne(folder.Path() / "second.hash"), 0);
    const std::vector<std::string> first = Lines(folder.Path() / "first.hash");
    // A line a step of the 12 seconds, from the first step the battle is there.
    ASSERT_GT(first.size(), 500u);
    EXPECT_LE(first.size(), 600u);
    EXPECT_EQ(first.front().substr(0, 2), "1 ") << "counted from the battle's own first step";
    EXPECT_EQ(first, Lines(folder.Path() / "second.hash"));
    EXPECT_EQ(Compare(folder.Path() / "first.hash", folder.Path() / "second.hash"), std::make_pair(0, std::string()));
    // The hero and the first monsters are in the battle by the last step.
    EXPECT_GE(std::count(first.back().begin(), first.back().end(), ':'), 4) << first.back();
}

#ifdef GAME_DEVELOPER_TOOLS
// The lines of a run's log that tell where it went: the screens it showed
// and the script's taps that found nothing.
std::string ScreensAndMissedTaps(const std::string& log) {
    std::istringstream lines(log);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Screen: ") || line.find("nothing on the screen") != std::string::npos ||
            line.find("did not show") != std::string::npos || line.find("heard touch") != std::string::npos)
            kept += line + "\n";
    }
    return kept;
}

// The road of a new install walked from the title through the first
// battle's lesson and the hub into node 1 and back, recorded, then replayed
// from its record alone: the record names node 1 walked to from the hub, so
// the replay walks there again, its lesson's pointers hear the touches the
// record heard, and the state hash counts each battle's own steps, so the
// two files agree line by line. Both runs play to their end, not for a
// time: a machine that takes more frames for the hub's loads reaches the
// battle later, not shorter.
TEST(StateHashInTheRunningGame, TheRoadsRecordReplaysTheSameHashStepByStep) {
    test_support::TempFolder folder;
    // What each run said, for a failure to show where a replay left the road.
    std::string said;
    const auto play = [&folder, &said](const std::string& name, const std::filesystem::path& script, bool record) {
        test_support::TempFolder data;
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        options.dataDir = data.Path().string();
        options.settings = {"clock.startUtc=2026-06-01T09:00:00Z"};
        options.script = script.string();
        if (record) {
            options.seed = 20261228;
            options.record = (folder.Path() / "road.input").string();
        }
        options.stateHash = (folder.Path() / (name + ".hash")).string();
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, kSource / "data", out);
        said = testing::internal::GetCapturedStderr();
        return status;
    };
    ASSERT_EQ(play("road", kSource / "data" / "scripts" / "road.jsonl", true), 0);
    const std::vector<std::string> record = Lines(folder.Path() / "road.input");
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.front(), R"({"seed":20261228,"mode":"node","node":1,"from":"hub"})");
    ASSERT_EQ(play("replay", folder.Path() / "road.input", false), 0);
    const std::vector<std::string> steps = Lines(folder.Path() / "road.hash");
    const auto battles = std::count_if(steps.begin(), steps.end(), [](const std::string& line) { return line.starts_with("1 "); });
    EXPECT_EQ(battles, 2) << "the lesson's battle and node 1's";
    ASSERT_GT(steps.size(), 5000u) << "both battles were played";
    EXPECT_EQ(Compare(folder.Path() / "road.hash", folder.Path() / "replay.hash"), std::make_pair(0, std::string()))
        << "the replay's screens and missed taps:\n" << ScreensAndMissedTaps(said);
}

// The first battle's lesson is a battle like any other: one seed and one
// script play one course, whatever time the clocks start at.
TEST(StateHashInTheRunningGame, TheFirstBattlesLessonTakesOneCourseUnderTwoStartClocks) {
    test_support::TempFolder folder;
    const auto play = [&folder](const std::string& clock) {
        test_support::TempFolder data;
        const std::filesystem::path hash = folder.Path() / (clock + ".hash");
        const test_support::GamePlayed played = test_support::PlayTheFirstBattle(
            data.Path(), {"--seed", "20261228", "--set", "clock.startUtc=" + clock, "--frames", "2000",
                          "--state-hash", hash.string()});
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_EQ(played.err.find("The battle has no seed"), std::string::npos) << played.err;
        return hash;
    };
    const std::filesystem::path june = play("2026-06-01T09:00:00Z");
    const std::filesystem::path may = play("2026-05-01T00:00:00Z");
    ASSERT_GT(Lines(june).size(), 1000u) << "the lesson's battle was played";
    EXPECT_EQ(Compare(june, may), std::make_pair(0, std::string()));
}

TEST(StateHashInTheRunningGame, ABattleThatReadsTheClockIsToldApart) {
    test_support::TempFolder folder;
    setenv(app_main::kBattleClockFaultVariable, "1", 1);
    const int first = PlayNodeOne(folder.Path() / "first.hash", 4.0);
    const int second = PlayNodeOne(folder.Path() / "second.hash", 4.0);
    unsetenv(app_main::kBattleClockFaultVariable);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 0);
    const auto [status, said] = Compare(folder.Path() / "first.hash", folder.Path() / "second.hash");
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find("differ: step "), std::string::npos) << said;
}

// The replay check compares a duel whose rune was picked later from the line
// the log names on; a battle that draws while its opening holds it shows
// there, and draws alike in runs whose openings take alike.
TEST(StateHashInTheRunningGame, TheLogNamesTheLineTheBattleFirstMovesAtWhereADrawInTheOpeningShows) {
    test_support::TempFolder folder;
    std::string plainLog, drawingLog, againLog;
    ASSERT_EQ(PlayNodeOne(folder.Path() / "plain.hash", 4.0, &plainLog), 0);
    setenv(app_main::kOpeningDrawFaultVariable, "1", 1);
    const int drawing = PlayNodeOne(folder.Path() / "drawing.hash", 4.0, &drawingLog);
    const int again = PlayNodeOne(folder.Path() / "again.hash", 4.0, &againLog);
    unsetenv(app_main::kOpeningDrawFaultVariable);
    ASSERT_EQ(drawing, 0);
    ASSERT_EQ(again, 0);

    const std::vector<std::size_t> moved = FirstMovingLines(plainLog);
    ASSERT_EQ(moved.size(), 1u) << "one battle, named once: " << plainLog;
    const std::vector<std::string> plain = Lines(folder.Path() / "plain.hash");
    const std::vector<std::string> drawn = Lines(folder.Path() / "drawing.hash");
    ASSERT_GT(moved.front(), 1u) << "the battle waits for its opening";
    ASSERT_LT(moved.front(), plain.size());
    ASSERT_EQ(drawn.size(), plain.size());
    EXPECT_EQ(FirstMovingLines(drawingLog), moved) << "draws do not move the battle";
    EXPECT_NE(drawn[moved.front() - 1], plain[moved.front() - 1]);
    EXPECT_EQ(Lines(folder.Path() / "again.hash"), drawn);
}
#endif

TEST(StateHashInTheRunningGame, AFileThatCannotBeWrittenStopsTheGameBeforeItStarts) {
    test_support::TempFolder folder;
    const std::filesystem::path cases[] = {folder.Path() / "no such folder" / "run.hash", folder.Path()};
    for (const std::filesystem::path& file : cases) {
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = (folder.Path() / "account").string();
        options.frames = 5;
        options.stateHash = file.string();
        std::ostringstream out;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, kSource / "data", out);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1) << file;
        EXPECT_NE(log.find("The game cannot start: the state hash file '" + file.string() + "' (--state-hash)"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("Game 0.1.0 started"), std::string::npos) << log;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "account")) << "nothing was made for the run";
    }
}

TEST(StateHashInTheRunningGame, LinesThatDoNotReachTheFileFailTheRun) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no device that refuses every write";
    test_support::TempFolder folder;
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    // Straight into node 1, past the hub and the world map.
    options.node = 1;
    options.dataDir = folder.Path().string();
    options.seconds = 2.0;
    options.stateHash = "/dev/full";
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kSource / "data", out);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(log.find("The state hash could not be written to '/dev/full'"), std::string::npos) << log;
    EXPECT_NE(out.str().find("Account saved"), std::string::npos) << "the rest of the run went on";
}

// Node 1 in process, its state hash taken after every frame from the start
// of the run on (or after the last alone); `change` may alter the battle
// before a frame's hash.
std::vector<std::string> HashesOfNodeOne(int frames,
                                         const std::function<void(int frame, dungeon::BattleField&)>& change = {},
                                         bool everyFrame = true) {
    const test_support::LogCapture log;
    app_test::NodeOneBattle battle;
    battle.RunToTheStart();
    std::vector<std::string> lines;
    dungeon::BattleStateHash hash;
    for (int frame = 0; frame < frames; ++frame) {
        battle.Frame();
        dungeon::BattleField* field = battle.Field();
        if (!field) break;
        if (change) change(frame, *field);
        if (!everyFrame && frame + 1 < frames) continue;
        const auto installed = battle.Context()->Injection().TryGet<dungeon::InstalledDungeon>();
        dungeon::HashBattleState(*field, installed ? installed->dungeon.get() : nullptr,
                                 installed ? installed->spawnedMonsterList.get() : nullptr, hash);
        lines.push_back(dungeon::StateHashLine(frame, hash));
    }
    return lines;
}

void Write(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << '\n';
}

TEST(StateHashOfNodeOne, OneFloatOffIsNamedByItsStepAndEntityAndASeedChangesTheBattle) {
    constexpr int kFrames = 200;
    constexpr int kNudged = 120;
    const std::vector<std::string> plain = HashesOfNodeOne(kFrames);
    ASSERT_EQ(plain.size(), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(HashesOfNodeOne(kFrames), plain) << "the same battle in the same process hashes alike";
    EXPECT_EQ(HashesOfNodeOne(kFrames, {}, false), std::vector<std::string>{plain.back()})
        << "taking the hash changes nothing in the battle";

    // The last fighter in the world, moved by the smallest step a float has.
    int32_t nudgedId = -1;
    const std::vector<std::string> nudged = HashesOfNodeOne(kFrames, [&](int frame, dungeon::BattleField& field) {
        if (frame != kNudged) return;
        const auto& entities = field.entityWorld->EntityManager().ActiveEntities();
        for (core::Entity* entity : entities) {
            if (auto* body = entity->GetComponent<battle::CharacterMediatorComponent>()) {
                platform::engine::Vector3 position = body->Position();
                position.y = std::nextafter(position.y, 1e9f);
                body->SetPosition(position);
                nudgedId = entity->Id();
            }
        }
    });
    ASSERT_GE(nudgedId, 0);
    test_support::TempFolder folder;
    Write(folder.Path() / "plain.hash", plain);
    Write(folder.Path() / "nudged.hash", nudged);
    const auto [status, said] = Compare(folder.Path() / "plain.hash", folder.Path() / "nudged.hash");
    EXPECT_EQ(status, 1) << said;
    EXPECT_NE(said.find(fmt::format("step {0}: entity ", kNudged)), std::string::npos) << said;

    const std::vector<std::string> reseeded = HashesOfNodeOne(kFrames, [](int frame, dungeon::BattleField& field) {
        if (frame == 0) field.random.InitRandomSeed(field.Seed() + 1);
    });
    EXPECT_NE(reseeded.back().substr(reseeded.back().find(' ')), plain.back().substr(plain.back().find(' ')));
}

}  // namespace GAME_FILE_LOCAL
