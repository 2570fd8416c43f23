/*
 * Runs the skill preload and both pool commands in sequence over the data directory of the source
 * tree, with test doubles for the battle mode, run data, hero progress and cosmetic loading. One
 * resource subsystem serves the config manager, the level layout and the preloader. The order of
 * the steps matters: the monster command takes its prefabs from the binder after the preload, and
 * the effect command takes the skill pool from the board. Pending work advances when the test
 * drains the queue or ticks the runner, so each wait is a loop with a limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "battle/templates/pool/MonsterPool.h"
#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/level/LevelTemplateComponents.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/raw/DungeonConfigToRawDungeonConfigAdapter.h"
#include "config/registry/BuiltInTexts.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/scene/DungeonService.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefab.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/SetupDoubles.h"

namespace GAME_FILE_LOCAL {

// The first adventure node from the shipped content, with hero 1_1 and pet
// look 1: the preload, then the monster and effect pools, as the set-up runs
// them.
TEST(ShippedPreloadTest, TheFirstNodesTemplatesPreloadAndFillBothPools) {
    skills::RegisterSkillRecordTypes();
    // Declared ahead of the subsystem because the factory captures it by reference and hands it to
    // the store. Locals are destroyed in reverse order, so the queue outlives both.
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources([&queue] {
        return std::make_unique<platform::engine::DirectoryAssetStore>(std::filesystem::path(GAME_SOURCE_DIR) / "data",
                                                                       queue);
    });
    resources.StartUp();
    auto configs = std::make_shared<config::ConfigManager>(config::GameTableTypes(),
                                                           config::BuiltInTextLoader(resources.Assets()), "1.0.0");
    configs->Init();
    platform::engine::ComponentRegistry registry;
    // Both component sets are registered before anything is instantiated: the layout below is
    // queried for its DungeonConfigInspector, and the monster pool later works with fighter models
    // in the same scene.
    config::RegisterLevelTemplateComponents(registry);
    battle::RegisterFighterModelComponents(registry, resources.Assets());
    platform::engine::Scene scene{registry};
    platform::physics::PhysicsWorld2D physics{scene};
    test_support::SteppedRoutineRunner runner;
    // The coroutiner is reached through static calls, so it is given this runner's time before any
    // routine starts, and its host is destroyed at the end of the test.
    core::KRELCoroutiner::UseTime(runner.time);
    // Capturing starts before the layout is built, so the error counts at the end cover every
    // later step.
    test_support::LogCapture capture;

    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    ASSERT_NE(dungeons, nullptr);
    auto layout = platform::engine::InstantiateTemplate(resources.Assets(), scene, dungeons->GetDungeonInfo(1)->nodeSpawner);
    ASSERT_TRUE(layout.Ok()) << layout.ErrorMessage();
    // The definition joins the config table with the inspector found on the instantiated layout,
    // which is why the layout has to be checked first.
    const auto definition = config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::DungeonConfigToRawDungeonConfigAdapter>(dungeons),
        layout.Value()->GetComponent<config::DungeonConfigInspector>());
    const std::vector<config::MonsterId> monsterIds = definition->FindMonsterIdsSpawnInDungeon(1);
    ASSERT_FALSE(monsterIds.empty());

    // Mode and run data receive the same hero object, so the preloader sees one group and sub id
    // through either of them.
    auto hero = std::make_shared<userdata::MainCharacterData>();
    hero->groupId = 1;
    hero->subId = 1;
    dungeon_test::SetupBattleMode mode{hero};
    dungeon_test::SetupHeroRunData runData{hero};
    dungeon_test::FixedHeroProgress progress;
    progress.configManager = configs;
    dungeon_test::HeldCosmeticWeaponLoading cosmetic;
    // The pet must hold a value before its visual id can be set through the arrow.
    mode.visuals.pet = userdata::PetCollectData{};
    mode.visuals.pet->PetConfigId.visualId = 1;
    platform::inject::InjectionBinder binder;
    dungeon::DungeonService board;

    // Empty means the callback has not run yet, while an empty vector means it ran and nothing
    // failed. The loop and the two checks below depend on that difference.
    std::optional<std::vector<std::string>> missing;
    auto preloader = dungeon::PreloadSkillPrefab::Start(
        {hero, &binder, &resources, &mode, configs, definition.get(), &board, &runner, &runData, &progress, &cosmetic,
         nullptr},
        [&](const std::vector<std::string>& failed) { missing = failed; });
    // A frame drains the queue and then ticks the runner. If the callback arrives in the third
    // pass, the loop ends after three; if it never arrives, the loop gives up after ten and the
    // assertion reports it instead of the test hanging.
    for (int frame = 0; frame < 10 && !missing; ++frame) {
        queue.Drain();
        runner.Tick();
    }
    ASSERT_TRUE(missing.has_value()) << "the preload completes";
    EXPECT_TRUE(missing->empty());
    EXPECT_GE(preloader->CollectedPaths().Count(), 1u);

    // The monster pool numbers the node's monsters in the order the node lists them.
    const auto monsters =
        binder.Get<dungeon::LoadedMonsterPrefabs>(dungeon::PreloadSkillPrefab::kLoadedMonsterPrefabsName);
    ASSERT_GE(monsters->Entries().size(), 1u);
    std::make_shared<dungeon::InitMonsterPoolCommand>(
        dungeon::InitMonsterPoolCommand::Services{monsters, &scene, &binder, &board, nullptr})
        ->Execute();
    auto* monsterPool = board.GetEntry<battle::MonsterPool*>(battle::DungeonBlackBoardName::MONSTER_ASSET_POOL);
    ASSERT_NE(monsterPool, nullptr);
    int id = 0;
    // The id is raised before it is compared, so the first entry must have id 1 and the second id
    // 2; zero is never expected.
    for (const auto& [prefab, count] : monsters->Entries()) EXPECT_EQ(monsterPool->DefinitionIdOf(*prefab), ++id);

    // The effect pool over the preloaded templates and the shipped effect table.
    const auto tableText = config::LoadBuiltInText(resources.Assets(), skills::HackToolsForEffector::kResourcePath);
    ASSERT_TRUE(tableText.has_value());
    auto table = skills::HackToolsForEffector::Read(*tableText);
    ASSERT_TRUE(table.Ok()) << table.ErrorMessage();
    // Kept in a named variable because the test asks it below whether it is still retained. It
    // holds a pointer into the table, so the table has to stay alive until the loads end.
    auto effects = std::make_shared<dungeon::InitEffectPoolCommand>(dungeon::InitEffectPoolCommand::Services{
        board.GetEntry<skills::PreloadPool*>(battle::DungeonBlackBoardName::SKILL_ASSET_POOL), &resources,
        &table.Value(), &scene, &binder, &board, nullptr});
    effects->Execute();
    // Draining the queue is enough here, with no runner ticks: the command stays retained while
    // effects are still loading and lets go once they are done.
    for (int frame = 0; frame < 10 && effects->IsRetained(); ++frame) queue.Drain();
    EXPECT_FALSE(effects->IsRetained()) << "every effect of the table loaded";
    auto* effectPool = board.GetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL);
    ASSERT_NE(effectPool, nullptr);
    EXPECT_FALSE(effectPool->EffectPrefabs().empty());
    EXPECT_EQ(capture.CountErrors("failed"), 0);
    EXPECT_EQ(capture.CountErrors("KRELCoroutiner"), 0);
    core::KRELCoroutiner::DestroyHost();
}

}  // namespace GAME_FILE_LOCAL
