/*
 * Runs the closing steps of a battle's set-up in one fixed order, with virtual hooks where modes
 * differ. Run reaches the dungeon model and the signals through Required, while sounds, tutorial
 * and metric may be null and are then skipped. The damage listeners connected here go on feeding
 * the run record after Run has returned. The adventure variant derives its music and ambience from
 * one map key, built from the dungeon being entered.
 */
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"

#include <fmt/format.h>

#include <string>

#include "av/sound/Ambience.h"
#include "av/sound/MusicScene.h"
#include "av/sound/SoundManager.h"
#include "av/sound/UISfx.h"
#include "battle/damage/DamageCalculationSystem.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/SceneLoader.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Looked up on the blackboard at each event, so the listeners hold no pointer to the record
// itself.
DungeonDataManager& RunRecordOf(const DungeonService& board) {
    return Required(board.GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER),
                    "DungeonDataManager");
}

// "MAP_" and the map id of the dungeon; empty when the dungeon table has no
// such dungeon.
std::string AdventureMapKey(GameStaticData& playState, int32_t dungeonId) {
    const auto configManager = playState.GetConfigManager();
    const config::Dungeon* row =
        configManager ? configManager->GetConfig<config::DungeonConfig>()->GetDungeonInfo(dungeonId) : nullptr;
    // A null config manager ends here too, with the same error and an empty key.
    if (!row) {
        core::DLog::LogError(fmt::format("No dungeon row for the adventure dungeon {0}", dungeonId));
        return {};
    }
    // Map id 3 gives "MAP_3", which must match an enumerator name in both av::Ambience and
    // av::MusicScene for the map to have both.
    return fmt::format("MAP_{0}", row->mapId);
}

}  // namespace

BaseFinishSetupDungeonCmd::Services BaseFinishSetupDungeonCmd::ServicesOf(
    const platform::inject::InjectionBinder& binder) {
    // The struct keeps raw pointers and owns nothing, so each service must outlive the command.
    const auto scene = BattleSceneServices::Of(binder);
    return Services{binder.TryGet<Metric>().get(),
                    scene.board->GetEntry<Dungeon*>(DungeonService::Keys::DUNGEON_MONITOR),
                    binder.Get<DungeonPrepareSignal>().get(),
                    binder.Get<OnDungeonStartSignal>().get(),
                    scene.board,
                    binder.TryGet<av::SoundManager>().get(),
                    binder.TryGet<TutorialManager>().get(),
                    binder.Get<GameStaticData>().get(),
                    binder.TryGet<platform::engine::TimeSource>().get(),
                    scene.sceneLoader};
}

void BaseFinishSetupDungeonCmd::Run() {
    Required(services.board, "DungeonService");
    // The scene loader is required only when the screen is to go; a mode that keeps it passes
    // without one.
    if (DestroyLoadingScreen()) Required(services.sceneLoader, "SceneLoader").ForceDestroyLoadingScreen();
    if (EnableDungeonUpdate()) {
        Dungeon& dungeon = Required(services.dungeon, "Dungeon");
        // The dungeon system's step may have set the dungeon up already.
        if (!dungeon.IsSetUp()) dungeon.StartUp();
        dungeon.Start();
    }
    // The callback refers to the signal object, not to this local name, so it may run after Run
    // has returned as long as the signal still exists.
    OnDungeonStartSignal& onStart = Required(services.onDungeonStartSignal, "OnDungeonStartSignal");
    Required(services.dungeonPrepareSignal, "DungeonPrepareSignal").Dispatch([&onStart] { onStart.Dispatch(); });
    PlayBgm();
    PlayAmbience();
    ConnectRunStatistics();
    // The measurement is closed only if one is under way, and only then is the clock required.
    if (services.metric && services.metric->IsTrackingEnterDungeonMode()) {
        services.metric->EndTrackEnterDungeonMode(Required(services.time, "TimeSource").ScaledSeconds());
        services.metric->SendEnterDungeonMode();
    }
    OnExcute();
}

// Relies on Run having checked the board. Both listeners keep a reference to it, so it must live
// as long as the damage system raises events.
void BaseFinishSetupDungeonCmd::ConnectRunStatistics() {
    DungeonService& board = *services.board;
    auto* world = board.GetEntry<core::EntityWorld*>(DungeonService::Keys::ENTITY_WORLD);
    auto& damage = Required(Required(world, "EntityWorld").SystemManager().GetSystem<battle::DamageCalculationSystem>(),
                            "DamageCalculationSystem");
    // The second integer and the damage source are ignored; the record gets the id of the entity
    // hit and the amount.
    damage.ListenOnBeDealDamage([&board](int32_t entityId, int32_t, float damageDealt, skills::DamageSource) {
        RunRecordOf(board).GetDungeonDamageTakenData().OnEntityBeDealDamage(entityId, damageDealt);
    });
    damage.ListenToEntityDeath([&board](core::Entity& entity) {
        DungeonDataManager& record = RunRecordOf(board);
        record.GetDungeonObjectiveManager().DamageCalculationSystemOnEntityDeathEvent(entity);
        record.GetDungeonMonsterKilledManager().DamageCalculationSystemOnEntityDeathEvent(entity);
    });
}

void AdventureModeFinishSetupDungeonCmd::OnExcute() {
    if (services.sounds) services.sounds->PlaySfx(av::UISfx::DUNGEON_START, false, false);
    if (services.tutorial) services.tutorial->Dispatch(TutorialKey::DUNGEON_START);
}

// With tutorial dungeon id 1, entering 1 returns false and entering 2 returns true. Without a
// config manager or a tutorial row the screen is removed.
bool AdventureModeFinishSetupDungeonCmd::DestroyLoadingScreen() {
    GameStaticData& playState = Required(services.playState, "GameStaticData");
    const auto configManager = playState.GetConfigManager();
    const config::Dungeon* tutorial =
        configManager ? configManager->GetConfig<config::DungeonConfig>()->GetTutorialDungeon() : nullptr;
    return !tutorial || tutorial->id != EnteredDungeonId();
}

// The loading screen, music and ambience all ask here, so an override redirects the three
// together.
int32_t AdventureModeFinishSetupDungeonCmd::EnteredDungeonId() {
    return Required(services.playState, "GameStaticData").GetCurrentAdventureDungeonEnter();
}

void AdventureModeFinishSetupDungeonCmd::PlayAmbience() {
    const std::string key = AdventureMapKey(Required(services.playState, "GameStaticData"), EnteredDungeonId());
    // AdventureMapKey has already logged the reason.
    if (key.empty()) return;
    const auto ambience = helpers::EnumValueOf<av::Ambience>(key);
    if (!ambience) {
        core::DLog::LogError("Parse enum error: " + key);
        return;
    }
    // Checked after the key is parsed, so an unknown map name is logged even without a sound
    // manager.
    if (services.sounds) services.sounds->PlayAmbience(*ambience);
}

void AdventureModeFinishSetupDungeonCmd::PlayBgm() {
    const std::string key = AdventureMapKey(Required(services.playState, "GameStaticData"), EnteredDungeonId());
    if (key.empty()) return;
    // Parsed apart from the ambience, so a map missing from one enum can still play the other.
    const auto music = helpers::EnumValueOf<av::MusicScene>(key);
    if (!music) {
        core::DLog::LogError("Parse enum error: " + key);
        return;
    }
    PlayMusic(*music);
}

void BaseFinishSetupDungeonCmd::PlayMusic(av::MusicScene music) {
    if (services.sounds) services.sounds->playMusic(music, 0.0f);
}

}  // namespace dungeon
