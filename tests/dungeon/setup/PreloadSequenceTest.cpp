/*
 * Runs the skill preload, the monster pool step and the effect pool step as one bound sequence,
 * with their services taken from a binder and a blackboard as in a real battle scene. One signal
 * starts the chain. The preload holds it back while its loads are out, and the pool steps follow
 * once it lets go. The test answers loads and advances routines frame by frame, then looks for
 * both pools on the blackboard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "config/ConfigTables.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/dungeon/SetupDoubles.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;

// Uses the shared_ptr aliasing constructor with an empty owner: the result points at held but has
// no control block, so dropping it deletes nothing. The held object must outlive each such
// pointer.
template <class T, class Held>
std::shared_ptr<T> Unowned(Held& held) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &held);
}

// A battle scene's binder as the scene context leaves it, with the skill
// preload, the monster pool and the effect pool bound in sequence to the
// finish-load signal; hero 1_1 meets goblin 4_1 in dungeon 1.
TEST(PreloadSequenceTest, ThePreloadAndBothPoolsRunInSequenceFromTheScenesBinder) {
    skills::RegisterSkillRecordTypes();
    dungeon_test::HeldLoads loads;
    test_support::SteppedRoutineRunner runner;
    platform::engine::ComponentRegistry registry;
    battle::RegisterEffectPoolComponents(registry);
    battle::RegisterMonsterPoolComponents(registry);
    platform::engine::Scene scene{registry};
    auto hero = std::make_shared<userdata::MainCharacterData>();
    // Group and sub id pick the prefab: 1 and 1 lead to Characters/Group_1/1/1_1_Prefab, which is
    // added to the store below.
    hero->groupId = 1;
    hero->subId = 1;
    dungeon_test::SetupHeroRunData runData{hero};
    dungeon_test::FixedHeroProgress progress;
    dungeon_test::HeldCosmeticWeaponLoading cosmetic;
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    std::vector<skills::EffectEditorInfo> effects(1);
    effects[0].path = "Fx/Hit";
    skills::HackToolsForEffector effectTable(effects);
    auto definition = std::make_shared<dungeon_test::MonsterListDefinition>();
    // The first two parts of the id choose the prefab, so 4_1_1 loads
    // Characters/Group_4/1/4_1_Prefab. The third part doesn't appear in the path.
    definition->monstersByDungeon[1] = {config::MonsterId("4_1_1")};

    // Hero and goblin carry no skill records, so neither contributes an effect. The one pooled
    // effect can then be traced to the effect table.
    loads.store->Add(SceneTemplate::Parse("Characters/Group_1/1/1_1_Prefab", R"({"name": "Hero"})").Value());
    loads.store->Add(SceneTemplate::Parse("Characters/Group_4/1/4_1_Prefab", R"({"name": "Goblin"})").Value());
    loads.store->Add(SceneTemplate::Parse("Fx/Hit", R"({"components": [{"type": "EffectGameObjectItem"}]})").Value());

    // Declared after the scene, the loads, the progress, the cosmetic loading and the effect
    // table. Locals are destroyed in reverse, so the binder goes before the objects it refers to
    // without owning them.
    platform::inject::InjectionBinder binder;
    auto board = std::make_shared<dungeon::DungeonService>();
    binder.Bind<dungeon::DungeonService>().ToValue(board);
    auto field = std::make_shared<dungeon::BattleField>(7);
    field->dungeonConfig = definition;
    binder.Bind<dungeon::BattleField>().ToValue(field);
    binder.Bind<dungeon::IBattleModeLogic>().ToValue(std::make_shared<dungeon_test::SetupBattleMode>(hero));
    auto sceneLoader = std::make_shared<dungeon_test::RecordingSceneLoader>();
    binder.Bind<dungeon::SceneLoader>().ToValue(sceneLoader);
    binder.Bind<dungeon::GameStaticData>().ToValue(std::make_shared<dungeon_test::SetupStaticData>(configs));
    binder.Bind<platform::engine::Scene>().ToValue(Unowned<platform::engine::Scene>(scene));
    binder.Bind<core::ResourcesLoader>().ToValue(Unowned<core::ResourcesLoader>(loads.resources));
    binder.Bind<dungeon::HeroProgress>().ToValue(Unowned<dungeon::HeroProgress>(progress));
    binder.Bind<dungeon::CosmeticWeaponPrefabLoadingOperation>().ToValue(
        Unowned<dungeon::CosmeticWeaponPrefabLoadingOperation>(cosmetic));
    binder.Bind<skills::HackToolsForEffector>().ToValue(Unowned<skills::HackToolsForEffector>(effectTable));
    // These three go on the blackboard as raw pointers and aren't bound in the binder, so they are
    // looked up by key and must stay alive through the whole run.
    board->SetEntry<platform::inject::InjectionBinder*>(dungeon::DungeonService::INJECTION_BINDER, &binder);
    board->SetEntry<core::RoutineRunner*>(dungeon::DungeonService::Keys::ROUTINE_RUNNER, &runner);
    board->SetEntry<battle::HeroRunData*>(battle::HeroRunData::BLACKBOARD_NAME, &runData);

    platform::inject::CommandBinder commands(binder, nullptr);
    // The order matters. The monster pool step needs the table of loaded monsters and the effect
    // pool step needs the preload pool, and both of these are results of the preload.
    commands.Bind<dungeon::FinishLoadDungeonSignal>()
        .To<dungeon::PreloadSkillPrefabCommand>()
        .To<dungeon::InitMonsterPoolCommand>()
        .To<dungeon::InitEffectPoolCommand>()
        .InSequence();
    // The dispatch returns with the preload's loads still unanswered, so the next check finds no
    // monster pool.
    binder.Get<dungeon::FinishLoadDungeonSignal>()->Dispatch();
    EXPECT_EQ(board->GetEntry<battle::MonsterPool*>(dungeon::DungeonService::Keys::MONSTER_ASSET_POOL), nullptr)
        << "the monster pool waits for the preload";
    // Each round answers what is out and then gives the routines one frame, since an answer or a
    // frame can lead to new loads. The fixed number of rounds makes a stuck sequence end in a
    // failed check instead of an endless loop.
    for (int frame = 0; frame < 6; ++frame) {
        loads.store->DeliverAll();
        runner.Tick();
    }
    // Comes first so that a set-up error is printed in its own words, ahead of the null pools that
    // it would cause.
    EXPECT_TRUE(sceneLoader->errors.empty()) << testing::PrintToString(sceneLoader->errors);
    const auto* monsters = board->GetEntry<battle::MonsterPool*>(dungeon::DungeonService::Keys::MONSTER_ASSET_POOL);
    ASSERT_NE(monsters, nullptr);
    const auto* effectPool = board->GetEntry<battle::EffectPool*>(dungeon::DungeonService::Keys::VFX_POOL);
    ASSERT_NE(effectPool, nullptr);
    ASSERT_EQ(effectPool->EffectPrefabs().size(), 1u);
    EXPECT_EQ(effectPool->EffectPrefabs()[0].prefabPath, "Fx/Hit");
    // The hero data is bound by the preload command, so finding it shows that the command worked
    // on this same binder.
    EXPECT_TRUE(binder.HasBinding<config::HeroData>());
}

}  // namespace GAME_FILE_LOCAL
