/*
 * Sets up an arena duel through commands that take their services and signals from the battle's
 * injection binder. `ArenaModeOf` gives them the duel's parameters: the left data goes out with
 * the player's fighter, while the right data supplies both the opponent and the skill preload.
 * Pools, the entity world and the input mapping are read from the shared blackboard by key, so
 * they have to be there before the step that needs them. The preload is the one step that holds
 * the sequence, until its callback releases it. The death listener needs the installed dungeon and
 * the damage system in place when it runs.
 */
#include "dungeon/modes/arena/ArenaSetupCmds.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "battle/effects/EffectPool.h"
#include "battle/input/InputMappingDataManager.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/templates/BaseHeroTemplateArgs.h"
#include "battle/templates/EntityTemplateManager.h"
#include "battle/templates/HeroRunData.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/SystemManager.h"
#include "dungeon/driver/InitDungeonSystemCmd.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/modes/arena/ArenaModeCompanions.h"
#include "dungeon/modes/arena/ArenaModeLogic.h"
#include "dungeon/ports/ArenaBattleScreensPort.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/setup/PreloadSkillPrefabCommand.h"
#include "dungeon/signals/ArenaSignals.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/PreloadPool.h"
#include "userdata/MainCharacterData.h"

namespace dungeon {

namespace {

using Keys = battle::DungeonBlackBoardName;

// The preloaded templates that carry an effect join the battle's effect
// pool, which is warmed up again.
void AddPreloadedEffectsToPool(DungeonService& board) {
    auto* pool = board.GetEntry<skills::PreloadPool*>(Keys::SKILL_ASSET_POOL);
    auto* effects = board.GetEntry<battle::EffectPool*>(Keys::VFX_POOL);
    // Without either pool on the board there is nothing to merge, and the step ends quietly.
    if (pool == nullptr || effects == nullptr) return;
    // New entries are appended to a copy of the pool's present prefabs, so the list given to
    // `UpdateList` carries the old effects as well as the preloaded ones.
    std::vector<battle::PrefabItem> items = effects->EffectPrefabs();
    for (const auto& item : pool->ReadyItems()) {
        const auto& prefab = item->Template();
        // Items without a template are passed over, as are templates the effect pool does not
        // accept as its own kind.
        if (prefab && battle::EffectPool::IsPoolItem(*prefab)) items.push_back(battle::PrefabItem{item->AssetPath(), prefab});
    }
    effects->UpdateList(items);
    // The warm-up hands out live instances that nobody here uses, so each goes straight back to
    // the pool.
    for (const auto& warmed : effects->Warmup().instances) effects->Return(*warmed.instance);
}

// Reports an unbound service by name at the lookup, which lets the commands below dispatch their
// signals without a null check.
template <class T>
std::shared_ptr<T> Bound(const platform::inject::InjectionBinder& binder, const char* name) {
    auto bound = binder.TryGet<T>();
    if (!bound) ThrowServiceIsNull(name);
    return bound;
}

}  // namespace

// A null pointer ends in the same error as another mode, since `dynamic_cast` of null gives null.
ArenaModeLogic& ArenaModeOf(IBattleModeLogic* battleModeLogic) {
    auto* mode = dynamic_cast<ArenaModeLogic*>(battleModeLogic);
    if (mode == nullptr) throw core::InvalidOperationError("The battle is not an arena duel");
    return *mode;
}

// The signals are looked up here and not at dispatch, so a missing binding shows when the command
// is built, before any hero exists.
SpawnArenaMainCharacterCmd::SpawnArenaMainCharacterCmd(const platform::inject::InjectionBinder& binder)
    : SpawnMainCharacterCmd(binder),
      disableInputAndAi(Bound<DisableInputAndAISignal>(binder, "DisableInputAndAISignal")),
      onSpawnLeft(Bound<OnSpawnLeftArenaCharacterSignal>(binder, "OnSpawnLeftArenaCharacterSignal")) {}

void SpawnArenaMainCharacterCmd::BeforeSpawn() { disableInputAndAi->Dispatch(true); }

platform::engine::Vector3 SpawnArenaMainCharacterCmd::PositionSpawn() {
    return ArenaEnvironmentAssetsPath::HeroSpawnPosition(*SpawnServices().dungeonBlackBoard);
}

core::Entity* SpawnArenaMainCharacterCmd::BuildHero(const battle::MainCharacterTemplateArgs& args) {
    return SpawnServices().templates->CreateArenaCharacter(args);
}

void SpawnArenaMainCharacterCmd::CreateEntityFinish(core::Entity& entity) {
    // The input mapping is optional. It gets its main entity first, so both the base class's
    // finish and the listeners of the left-side signal run with it already set.
    if (auto* mapping = SpawnServices().dungeonBlackBoard->GetEntry<battle::InputMappingDataManager*>(Keys::INPUT_MAPPING_DATA))
        mapping->SetMain(entity);
    SpawnMainCharacterCmd::CreateEntityFinish(entity);
    // Dispatched last, after the base class has finished with the entity. Listeners get the entity
    // as a raw pointer.
    onSpawnLeft->Dispatch(ArenaModeOf(SpawnServices().battleModeLogic).Parameter().leftData, &entity);
}

// The mode, board and battle field are bound as references here, so the battle must already be a
// duel with both in place, and all three must outlive the command.
SpawnArenaEnemyCmd::SpawnArenaEnemyCmd(const platform::inject::InjectionBinder& binder)
    : AbsSpawnCharacterCmd(AbsSpawnCharacterCmd::ServicesOf(binder)),
      mode(ArenaModeOf(BattleSceneServices::Of(binder).battleModeLogic)),
      board(*BattleSceneServices::Of(binder).board),
      battleField(*BattleSceneServices::Of(binder).battleField),
      onSpawnRight(Bound<OnSpawnRightArenaCharacterSignal>(binder, "OnSpawnRightArenaCharacterSignal")) {}

// `ArenaPreloadSkillPrefabCommand` loads for this same `rightData`, so the two must stay in step
// for the opponent's skills to be the ones preloaded.
std::shared_ptr<userdata::MainCharacterData> SpawnArenaEnemyCmd::MainCharacterData() { return mode.Parameter().rightData; }

platform::engine::Vector3 SpawnArenaEnemyCmd::PositionSpawn() { return ArenaEnvironmentAssetsPath::EnemySpawnPosition(board); }

core::Entity* SpawnArenaEnemyCmd::CreateEntityFromTemplate(const battle::MainCharacterTemplateArgs& args) {
    return Required(battleField.entityTemplate.get(), "EntityTemplateManager").CreateArenaEnemy(args);
}

void SpawnArenaEnemyCmd::CreateEntityFinish(core::Entity& entity) {
    // The mediator and the movement component are each told the direction, and an entity lacking
    // one of them skips that call. Both come before the dispatch, so listeners meet an opponent
    // already turned left.
    if (auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>()) mediator->SetDirection(battle::Direction::Left);
    if (auto* movement = entity.GetComponent<battle::MovementComponent>()) movement->UpdateDirection(battle::Direction::Left);
    onSpawnRight->Dispatch(mode.Parameter().rightData, &entity);
}

ArenaPreloadSkillPrefabCommand::ArenaPreloadSkillPrefabCommand(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(BattleSceneServices::Of(binder).sceneLoader),
      preload(PreloadSkillPrefabCommand::PreloadServicesOf(binder)) {
    // Replaces whatever character data the common services came with by the opponent's; the other
    // services stay as they are. A battle that is not a duel throws here, before the command can
    // run.
    preload.mainCharacterData = ArenaModeOf(preload.battleModeLogic).Parameter().rightData;
}

void ArenaPreloadSkillPrefabCommand::Run() {
    // Both checks stand before `Retain`, so a missing service throws without leaving the sequence
    // held.
    Required(preload.mainCharacterData.get(), "rightData");
    DungeonService& board = Required(preload.board, "DungeonService");
    // The hold is taken before the preload starts, so it is in place even if the callback were to
    // come during `Start`.
    Retain();
    // This command owns the preloader that is given the callback; a strong pointer in it could tie
    // the two into a cycle. The board is captured by reference and touched only once the command
    // is known to be alive.
    const std::weak_ptr<CommandBase> weakSelf = weak_from_this();
    preloader = PreloadSkillPrefab::Start(preload, [weakSelf, &board](const std::vector<std::string>& missingPaths) {
        const auto self = std::static_pointer_cast<ArenaPreloadSkillPrefabCommand>(weakSelf.lock());
        if (!self) return;
        // One missing path is enough to give up: the effects are not pooled and this branch does
        // not release the sequence. With "a" and "b" missing, the error reads "missing skill
        // assets a, b".
        if (!missingPaths.empty()) {
            const std::string missing = fmt::format("{0}", fmt::join(missingPaths, ", "));
            core::DLog::LogError(fmt::format("Skill preload missing: {0}", missing));
            self->LeaveWithError(fmt::format("missing skill assets {0}", missing));
            return;
        }
        // Pooling comes before the release, so the steps that follow find the opponent's effects
        // already warmed up.
        AddPreloadedEffectsToPool(board);
        self->Release();
    });
}

ArenaEnemeyDeathListenerCmd::ArenaEnemeyDeathListenerCmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(BattleSceneServices::Of(binder).sceneLoader), binder(binder), board(BattleSceneServices::Of(binder).board) {}

void ArenaEnemeyDeathListenerCmd::Run() {
    // Looked up on running, not on construction, so the dungeon need only be installed by the time
    // this step is reached.
    const std::shared_ptr<InstalledDungeon> installed = Bound<InstalledDungeon>(binder, "InstalledDungeon");
    DefaultEnvironment& environment = Required(installed->environment.get(), "DefaultEnvironment");
    environment.DisableDefaultLogicCheckMonsterDeath();
    core::EntityWorld& world = Required(Required(board, "DungeonService").GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD), "EntityWorld");
    auto& damage = Required(world.SystemManager().GetSystem<battle::DamageCalculationSystem>(), "DamageCalculationSystem");
    // The damage system keeps the listener, and a weak pointer there does not prolong the
    // dungeon's life. A death reported after the dungeon or its environment has gone is ignored.
    const std::weak_ptr<InstalledDungeon> weakInstalled = installed;
    damage.ListenToEntityDeath([weakInstalled](core::Entity& entity) {
        // Deaths in other groups, the player's side among them, leave the goal alone. The first
        // enemy-group death settles it, with no count of who is still standing.
        if (entity.Group() != battle::BattleUtils::ENEMY_GROUP) return;
        if (const auto still = weakInstalled.lock(); still && still->environment) still->environment->ManualSetAllMonstersDead();
    });
}

ArenaModeFinishSetupDungeonCmd::ArenaModeFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
    : BaseFinishSetupDungeonCmd(ServicesOf(binder)), stopAllAi(Bound<StopAllAISignal>(binder, "StopAllAISignal")) {}

void ArenaModeFinishSetupDungeonCmd::OnExcute() { stopAllAi->Dispatch(false); }

InitArenaReplayUICmd::InitArenaReplayUICmd(const platform::inject::InjectionBinder& binder)
    : DungeonSetupCommand(BattleSceneServices::Of(binder).sceneLoader),
      binder(binder),
      battleModeLogic(BattleSceneServices::Of(binder).battleModeLogic) {}

void InitArenaReplayUICmd::Run() {
    const bool replay = ArenaModeOf(battleModeLogic).Parameter().IsReplay();
    core::DLog::LogError(fmt::format("init replay: {0}", replay));
    if (!replay) return;
    // The screens are optional; without them a replay goes on with its interface untouched.
    if (const auto screens = binder.TryGet<ArenaBattleScreens>()) screens->InitReplayUI(binder);
}

}  // namespace dungeon
