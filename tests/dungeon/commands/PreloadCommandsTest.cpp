/*
 * Tests two commands that load battle assets ahead of use: one for the heroes and their skill
 * templates, one for the effects named in a table. A recording loader notes each request with the
 * routine step it arrived in, then either fails it or passes it on to the shipped data. Each test
 * executes its command and then ticks through the loader, because ticking the runner directly
 * would leave the loader's step count behind. The checks read the recorded requests, the command's
 * failure count and, where a load fails, the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/registry/BuiltInTexts.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/commands/PreloadCmds.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace GAME_FILE_LOCAL {

// Loads from the shipped data at once and files every request under the
// routine step it came in (0 before the first); the paths the test names fail.
class RecordingLoader final : public core::ResourcesLoader {
public:
    explicit RecordingLoader(test_support::SteppedRoutineRunner& routines) : routines(routines) {}

    void Load(core::LoadAssetRequest request) override {
        // Recorded before the failure check, so a path that is made to fail still counts as a
        // request.
        requests.push_back({ticks, request.resourcePath});
        if (failing.contains(request.resourcePath)) {
            // The failure is reported before Load returns, so the command has to cope with a
            // callback that arrives inside its own request.
            if (request.onFailure) request.onFailure("missing on purpose");
            return;
        }
        shipped.Load(std::move(request));
    }
    platform::engine::AssetStore& Assets() override { return store; }

    void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // Counted before the routines run: requests made during Execute carry 0, those made in
            // the first step carry 1.
            ++ticks;
            routines.Tick();
        }
    }

    struct Request {
        int tick;
        std::string path;
    };

    test_support::SteppedRoutineRunner& routines;
    // The order of these members matters: the store is built from the queue, and the shipped
    // resources from the store.
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore store{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    dungeon_test::SynchronousResources shipped{store};
    std::set<std::string> failing;
    std::vector<Request> requests;
    int ticks = 0;
};

// Keeps the order of arrival and drops the skill templates, which land in the same list.
std::vector<RecordingLoader::Request> HeroRequests(const RecordingLoader& loader) {
    std::vector<RecordingLoader::Request> heroes;
    for (const auto& request : loader.requests)
        if (request.path.starts_with("Characters/")) heroes.push_back(request);
    return heroes;
}

TEST(PreloadCharacterCmdTest, FourHeroesOfSubIdOneATenthOfASecondApartWithTheirSkills) {
    test_support::SteppedRoutineRunner routines;
    RecordingLoader loader(routines);
    auto command = std::make_shared<dungeon::PreloadCharacterCmd>(&loader, &routines);

    command->Execute();
    // Fifty steps make 1 s, well past the last hero at 0.3 s.
    loader.Tick(50);

    const auto heroes = HeroRequests(loader);
    ASSERT_EQ(heroes.size(), 4u);
    for (int group = 1; group <= 4; ++group) {
        const auto& request = heroes[static_cast<std::size_t>(group - 1)];
        EXPECT_EQ(request.path, "Characters/Group_" + std::to_string(group) + "/1/" + std::to_string(group) + "_1_Prefab");
        // 0.1 s at 0.02 s a step.
        EXPECT_EQ(request.tick, (group - 1) * 5);
    }
    EXPECT_GT(loader.requests.size(), heroes.size()) << "the heroes' skill templates are asked for too";
    EXPECT_EQ(command->Failures(), 0);
}

TEST(PreloadCharacterCmdTest, AMissingHeroIsLoggedCountedAndTheOthersStillLoad) {
    test_support::LogCapture log;
    test_support::SteppedRoutineRunner routines;
    RecordingLoader loader(routines);
    loader.failing.insert("Characters/Group_2/1/2_1_Prefab");
    auto command = std::make_shared<dungeon::PreloadCharacterCmd>(&loader, &routines);

    command->Execute();
    loader.Tick(50);

    // The failed request is one of the four, so groups 3 and 4 were still asked for after group 2
    // failed.
    EXPECT_EQ(HeroRequests(loader).size(), 4u);
    EXPECT_EQ(command->Failures(), 1);
    EXPECT_TRUE(log.HasError("Cannot load prefab of path 'Characters/Group_2/1/2_1_Prefab', error: 'missing on purpose'"));
}

skills::EffectEditorInfo Entry(std::string path) {
    skills::EffectEditorInfo entry;
    entry.path = std::move(path);
    return entry;
}

TEST(PreloadFxCommandTest, EachDistinctPathLoadsOnceInTableOrderAndEmptyOnesAreSkipped) {
    test_support::LogCapture log;
    test_support::SteppedRoutineRunner routines;
    RecordingLoader loader(routines);
    // Both paths fail, so the failure count also counts the loads: loading the repeated A again
    // would push it above 2.
    loader.failing = {"Effect/Fx/A", "Effect/Fx/B"};
    skills::HackToolsForEffector table(
        {Entry("Effect/Fx/A"), Entry(""), Entry("Effect/Fx/B"), Entry("Effect/Fx/A"), Entry("Effect/Fx/A")});
    auto command = std::make_shared<dungeon::PreloadFxCommand>(&loader, &routines, &table);

    command->Execute();
    loader.Tick(10);

    ASSERT_EQ(loader.requests.size(), 2u);
    EXPECT_EQ(loader.requests[0].path, "Effect/Fx/A");
    EXPECT_EQ(loader.requests[1].path, "Effect/Fx/B");
    // The two loads are spread over different steps instead of arriving together.
    EXPECT_GT(loader.requests[1].tick, loader.requests[0].tick);
    EXPECT_EQ(command->Failures(), 2);
    EXPECT_TRUE(log.HasError("Cannot load prefab of path 'Effect/Fx/B', error: 'missing on purpose'"));
}

TEST(PreloadFxCommandTest, TheShippedEffectTableLoadsWithoutAFailure) {
    test_support::SteppedRoutineRunner routines;
    RecordingLoader loader(routines);
    // Read from the store directly, so the table's own text does not appear among the recorded
    // requests.
    const auto text = config::LoadBuiltInText(loader.store, skills::HackToolsForEffector::kResourcePath);
    ASSERT_TRUE(text.has_value());
    auto table = skills::HackToolsForEffector::Read(*text);
    ASSERT_TRUE(table.Ok()) << table.ErrorMessage();
    // The command gets a pointer into the result, so the table has to stay alive while the
    // routines tick.
    auto command = std::make_shared<dungeon::PreloadFxCommand>(&loader, &routines, &table.Value());

    command->Execute();
    loader.Tick(400);

    // Without this check a command that asked for nothing would pass with zero failures.
    EXPECT_FALSE(loader.requests.empty());
    EXPECT_EQ(command->Failures(), 0);
}

}  // namespace GAME_FILE_LOCAL
