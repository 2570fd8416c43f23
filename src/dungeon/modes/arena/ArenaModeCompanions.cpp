/*
 * Supplies the parts a duel plugs into the battle: asset paths and spawn points, the screen logic,
 * and the win and loss handlers. The paths are built from one folder constant, while spawn points
 * are read from the loaded stage layout through the blackboard. The handlers look up their signals
 * when constructed and choose between live and replay when the result arrives. They share the
 * duel's parameter with the screen logic, which leaves through the exits object.
 */
#include "dungeon/modes/arena/ArenaModeCompanions.h"

#include <fmt/format.h>

#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/HeroRunData.h"
#include "config/dungeon/level/ModeInspectors.h"
#include "config/dungeon/mix/MixDungeonConfigAdapter.h"
#include "config/dungeon/mix/ModeRawSources.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/ports/ArenaDuelExitsPort.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// The reference returned points at the inspector reached through the cache, so use it while that
// layout is loaded. A null entry and a cache of another type both end in the first error, because
// dynamic_cast yields null for either; a null inspector ends in the second.
const config::ArenaConfigInspector& ArenaLayoutOf(const core::BlackBoard& dungeonBlackBoard) {
    auto* cache = dynamic_cast<DungeonConfigCacheData*>(
        dungeonBlackBoard.GetEntry<battle::DungeonConfigCache*>(battle::DungeonBlackBoardName::DUNGEON_CACHE_CONFIG));
    if (cache == nullptr) throw core::NullReferenceError("The run's configuration cache is null");
    const auto* layout = dynamic_cast<const config::ArenaConfigInspector*>(cache->GetDungeonConfigInspector());
    if (layout == nullptr) throw core::InvalidCastError("The run's stage layout is not the arena's");
    return *layout;
}

// Checking at lookup makes an unbound signal fail when the handler is built instead of when the
// duel ends. The name serves the error message alone.
template <class Signal>
std::shared_ptr<Signal> SignalOf(const platform::inject::InjectionBinder& battle, const char* name) {
    auto signal = battle.TryGet<Signal>();
    core::NotNullReference::Check(signal.get(), name);
    return signal;
}

}  // namespace

std::string ArenaEnvironmentAssetsPath::TerrainPath() {
    // A draw of 2 gives MapConfig/Arena/Terrain/arena_terrain_2. The draw uses the engine
    // generator whose seed ArenaModeLogic records, so adding or removing a call here shifts the
    // draws that follow.
    const int32_t k = platform::engine::EngineRandom().Range(0, kTerrainCount);
    return fmt::format("{0}/Terrain/arena_terrain_{1}", MapConfigFolder, k);
}

std::string ArenaEnvironmentAssetsPath::TerrainColliderPath() {
    return fmt::format("{0}/TerrainCollider/arena_collider_1", MapConfigFolder);
}

std::string ArenaEnvironmentAssetsPath::PrefabConfigMonsterSpawnPath() {
    return fmt::format("{0}/Info/stageInfo", MapConfigFolder);
}

std::string ArenaEnvironmentAssetsPath::StageCameraPath() {
    return fmt::format("{0}/StageCamera/stageCamera_1", MapConfigFolder);
}

std::unique_ptr<config::Configs::DungeonConfig> ArenaEnvironmentAssetsPath::DungeonConfigAdapter(
    config::ConfigManager&, config::DungeonConfigInspector* dungeonConfigInspector) {
    // The ground and stage come from the references held by this object; the config manager is not
    // consulted.
    return config::MixDungeonConfigAdapter::Create(
        std::make_unique<config::ArenaConfigToRawDungeonConfigAdapter>(dungeonInfo, stage), dungeonConfigInspector);
}

platform::engine::Vector3 ArenaEnvironmentAssetsPath::HeroSpawnPosition(const core::BlackBoard& dungeonBlackBoard) {
    return ArenaLayoutOf(dungeonBlackBoard).HeroPositionValue();
}

platform::engine::Vector3 ArenaEnvironmentAssetsPath::EnemySpawnPosition(const core::BlackBoard& dungeonBlackBoard) {
    // The enemy's place is a scene object reference, which can be unset, so it is checked before
    // its transform is read.
    const platform::engine::SceneObject* enemy = ArenaLayoutOf(dungeonBlackBoard).EnemySpawnPosition.Get();
    if (enemy == nullptr) throw core::NullReferenceError("EnemySpawnPosition is null");
    return enemy->GetTransform().Position();
}

ArenaModeBattleInterfaceLogic::ArenaModeBattleInterfaceLogic(ArenaMode duel, std::shared_ptr<ArenaDuelExits> duelExits,
                                                             std::shared_ptr<InitArenaInterfaceSignal> initInterface)
    : parameter(std::move(duel)), exits(std::move(duelExits)), initArenaInterface(std::move(initInterface)) {
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
    core::NotNullReference::Check(exits.get(), "ArenaDuelExits");
    core::NotNullReference::Check(initArenaInterface.get(), "InitArenaInterfaceSignal");
    // Assigned in the body because opponentId is declared before parameter: in the initializer
    // list it would be read from a member not yet set, and before the null check.
    opponentId = parameter->OpponentId;
}

void ArenaModeBattleInterfaceLogic::Instantiate() { initArenaInterface->Dispatch(); }

void ArenaModeBattleInterfaceLogic::DungeonPausePopupExit() {
    if (parameter->IsReplay()) {
        exits->ShowArenaCheck();
        // Returning here keeps a replay from reaching Forfeit, which is for live duels.
        return;
    }
    exits->Forfeit(*parameter);
}

void ArenaModeBattleInterfaceLogic::DungeonLosePopupClickExit() { exits->ShowArenaCheck(); }

// Both signals are required even though one duel dispatches just one of them. They are looked up
// in the initializer list, so a missing signal is reported before a missing parameter.
OnDuelArenaWinLogic::OnDuelArenaWinLogic(ArenaMode duel, const platform::inject::InjectionBinder& battle)
    : parameter(std::move(duel)),
      live(SignalOf<OnWinArenaSignal>(battle, "OnWinArenaSignal")),
      replay(SignalOf<OnWinArenaInReplayModeSignal>(battle, "OnWinArenaInReplayModeSignal")) {
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
}

void OnDuelArenaWinLogic::OnExcute() {
    if (parameter->IsReplay())
        replay->Dispatch(parameter);
    else
        live->Dispatch(parameter);
}

OnDuelArenaLoseLogic::OnDuelArenaLoseLogic(ArenaMode duel, const platform::inject::InjectionBinder& battle)
    : parameter(std::move(duel)),
      live(SignalOf<OnLoseArenaSignal>(battle, "OnLoseArenaSignal")),
      replay(SignalOf<OnLoseArenaInReplayModeSignal>(battle, "OnLoseArenaInReplayModeSignal")) {
    core::NotNullReference::Check(parameter.get(), "ArenaModeParameter");
}

// The metric, configuration and loss reason are ignored; listeners receive the duel's parameter
// alone.
void OnDuelArenaLoseLogic::OnExcute(Metric&, config::ConfigManager&, battle::DungeonLoseReason) {
    if (parameter->IsReplay())
        replay->Dispatch(parameter);
    else
        live->Dispatch(parameter);
}

}  // namespace dungeon
