#pragma once

#include <memory>
#include <string>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/modes/trial/TrialBattleInterfaceLogics.h"
#include "dungeon/modes/trial/TrialEndLogics.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/setup/BaseFinishSetupDungeonCmd.h"

namespace config {
class DungeonConfig;
class TestLevelDesignDungeonConfig;
}  // namespace config
namespace dungeon {
class DungeonService;
struct SetEnableWarningMaskSignal;
struct ShowDungeonLosePopupSignal;
struct ShowDungeonWinEffectSignal;
}  // namespace dungeon
namespace userdata {
class MainCharacterData;
}

namespace features {

class LevelDesignTestSignalManager;

// The level-design battle's screens: placeholder texts, no start banner, no
// watch-video bonus, the adventure's win buttons and a pause exit without a
// confirmation; the pause and lose popups' exits load the level-design scene
// again.
class TestLevelDesignBattleInterfaceLogic final : public dungeon::TrialBattleInterfaceLogic {
public:
    // A missing service or signal manager throws "{0} is null".
    TestLevelDesignBattleInterfaceLogic(Services services, std::shared_ptr<LevelDesignTestSignalManager> signals);

    std::string GetDungeonName() override { return "Dungeon Name"; }
    std::string GetStageDesc() override { return "Stage Desc"; }
    std::string StartWarningMainText() override { return "Warning Main"; }
    std::string StartWarningSubText() override { return "Warning Sub"; }

protected:
    void Back() override;

private:
    std::shared_ptr<LevelDesignTestSignalManager> signals;
};

// A won level-design battle: graded by the star rules of a dungeon run, but
// nothing is collected, granted or saved.
class OnTestLevelDesignWinLogic final : public dungeon::IOnBattleWinLogic {
public:
    struct Services {
        // The run's record (DUNGEON_DATA_MANAGER).
        dungeon::DungeonService* board = nullptr;
        // Its dungeon 0 gives the time threshold.
        std::shared_ptr<const config::TestLevelDesignDungeonConfig> levelDesign;
        // Its constants give the health threshold.
        std::shared_ptr<const config::DungeonConfig> dungeons;
        const userdata::MainCharacterData* hero = nullptr;
        dungeon::SetEnableWarningMaskSignal* setEnableWarningMask = nullptr;
        dungeon::ShowDungeonWinEffectSignal* showDungeonWinEffect = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit OnTestLevelDesignWinLogic(Services services);

    // The result of the run as it stands: the hero's name and experience,
    // dungeon 0, damage taken and play time, the three star rules, and no
    // experience, souls, rewards or memory shard.
    dungeon::DungeonWinParameter GenerateDungeonWinParameter() const;
    void OnExcute() override;

private:
    Services services;
};

// A lost level-design battle: the lose popup with the reason and its video
// option on.
using OnTestLevelDesignLoseLogic = dungeon::OnCharacterTestLoseLogic;

// The level-design battle's finish: no music and no ambience; the loading
// screen closes and the dungeon model starts as in every mode.
class TestLevelDesignFinishSetupDungeonCmd final : public dungeon::BaseFinishSetupDungeonCmd {
public:
    explicit TestLevelDesignFinishSetupDungeonCmd(const platform::inject::InjectionBinder& binder)
        : BaseFinishSetupDungeonCmd(ServicesOf(binder)) {}

private:
    void OnExcute() override {}
    void PlayAmbience() override {}
    void PlayBgm() override {}
};

}  // namespace features
