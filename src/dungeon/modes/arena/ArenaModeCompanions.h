#pragma once

#include <memory>
#include <string>

#include "config/dungeon/Stage.h"
#include "config/dungeon/arena/ArenaDungeonInfo.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/signals/ArenaSignals.h"
#include "platform/engine/Vector3.h"

namespace battle {
struct ArenaModeParameter;
}
namespace core {
class BlackBoard;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class ArenaDuelExits;
struct InitArenaInterfaceSignal;

// The duel's scenery: the arena folder's one collider, stage layout and
// stage camera, one of its three terrains (drawn anew at each call from the
// engine's generator: only the look changes), and the generated ground and
// stage as the run's dungeon definition.
class ArenaEnvironmentAssetsPath final : public IBattleEnvironmentAssetsPath {
public:
    static constexpr const char* MapConfigFolder = "MapConfig/Arena";
    static constexpr int32_t kTerrainCount = 3;

    // Both must outlive the paths.
    ArenaEnvironmentAssetsPath(const config::ArenaDungeonInfo& dungeonInfo, const config::Stage& stage)
        : dungeonInfo(dungeonInfo), stage(stage) {}

    std::string CameraPath() override { return "MapConfig/Camera/camera_1"; }
    std::string TerrainPath() override;
    std::string TerrainColliderPath() override;
    std::string PrefabConfigMonsterSpawnPath() override;
    std::string StageCameraPath() override;
    std::string EnvironmentInfluenecConfigPath() override { return "MapConfig/Influence/Influence_1"; }
    std::unique_ptr<config::Configs::DungeonConfig> DungeonConfigAdapter(
        config::ConfigManager& configManager, config::DungeonConfigInspector* dungeonConfigInspector) override;

    // Where the fighters start: the stage layout's hero position and its
    // enemy position, from the run's configuration cache on the battle's
    // blackboard. Throws when the loaded layout is not the arena's.
    static platform::engine::Vector3 HeroSpawnPosition(const core::BlackBoard& dungeonBlackBoard);
    static platform::engine::Vector3 EnemySpawnPosition(const core::BlackBoard& dungeonBlackBoard);

private:
    const config::ArenaDungeonInfo& dungeonInfo;
    const config::Stage& stage;
};

// The duel's screens: the arena HUD, no win-popup buttons, no doubling
// video. Leaving from the pause popup acts at once: a replay goes straight
// to the arena check, a live duel is forfeited (a loss, even when winning);
// the lose popup's exit goes to the arena check. The HUD shows no dungeon
// name, stage line or start warning of the standard screens.
class ArenaModeBattleInterfaceLogic final : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    // The exits are shared with the mode; a missing parameter, exit or
    // signal throws "{0} is null".
    ArenaModeBattleInterfaceLogic(ArenaMode parameter, std::shared_ptr<ArenaDuelExits> exits,
                                  std::shared_ptr<InitArenaInterfaceSignal> initArenaInterface);

    void Instantiate() override;
    void InstantiateButtonInWinPopup(platform::engine::SceneObject&) override {}
    void SetActiveButtonInWinPopup(bool) override {}
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override;
    void DungeonLosePopupClickExit() override;
    bool WarningWhenClickExitInPopupPause() override { return false; }

    std::string GetDungeonName() override { return {}; }
    std::string GetStageDesc() override { return {}; }
    bool EnableStartWarning() override { return false; }
    std::string StartWarningMainText() override { return {}; }
    std::string StartWarningSubText() override { return {}; }

    const std::string& OpponentId() const { return opponentId; }

private:
    std::string opponentId;
    ArenaMode parameter;
    std::shared_ptr<ArenaDuelExits> exits;
    std::shared_ptr<InitArenaInterfaceSignal> initArenaInterface;
};

// A duel's win hands the parameter on: the replay signal for a replay, the
// live one otherwise. The signals are the battle scene's.
class OnDuelArenaWinLogic final : public IOnBattleWinLogic {
public:
    // A missing parameter or signal throws "{0} is null".
    OnDuelArenaWinLogic(ArenaMode parameter, const platform::inject::InjectionBinder& battle);
    void OnExcute() override;

private:
    ArenaMode parameter;
    std::shared_ptr<OnWinArenaSignal> live;
    std::shared_ptr<OnWinArenaInReplayModeSignal> replay;
};

// The same for a loss, whatever its reason.
class OnDuelArenaLoseLogic final : public IOnBattleLoseLogic {
public:
    OnDuelArenaLoseLogic(ArenaMode parameter, const platform::inject::InjectionBinder& battle);
    void OnExcute(Metric&, config::ConfigManager&, battle::DungeonLoseReason) override;

private:
    ArenaMode parameter;
    std::shared_ptr<OnLoseArenaSignal> live;
    std::shared_ptr<OnLoseArenaInReplayModeSignal> replay;
};

}  // namespace dungeon
