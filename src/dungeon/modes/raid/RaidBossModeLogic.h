#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/mode/paths/RaidMonsterStatsLogic.h"
#include "dungeon/modes/ModeCompanions.h"
#include "dungeon/modes/raid/RaidTeamData.h"

namespace dungeon {

// The battle mode of a raid room: the raid team against a boss whose stats
// the raid's stat logic sizes to the team's hero. The first monster of type
// "boss" made in the run is kept as the run's boss; the callbacks registered
// before it run once, in the order registered, when it is made.
class RaidBossModeLogic : public CompanionModeLogic {
public:
    // A missing hero, stat logic or service throws "{0} is null".
    RaidBossModeLogic(const config::RaidBossConfig::Room& roomInfo, RaidTeamData teamData,
                      std::shared_ptr<RaidMonsterStatsLogic> monsterStatsLogic, ModeServices services);
    ~RaidBossModeLogic() override;

    // The set-up steps in the order they run; a step whose class the game
    // does not have yet runs as a pass-through of that name.
    static std::vector<std::string> SetUpSequence();

    const config::RaidBossConfig::Room& Room() const { return roomInfo; }
    const RaidTeamData& TeamData() const { return teamData; }
    RaidMonsterStatsLogic& MonsterStatsLogic() const { return *monsterStatsLogic; }
    // The run's first boss; null until one is made.
    std::shared_ptr<config::MonsterData> BossData() const { return bossData; }
    void SetOnBossHasDataCallback(std::function<void()> callback);

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Level stats from the raid table at the room's difficulty, through the
    // raid's stat logic.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override;
    // Throws "RaidBossConfig does not contain room of id <id>".
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override;
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::RaidBoss; }
    // Throws for a stage the raid table lacks.
    const config::Stage& GetStageInfo(int32_t stageId) override;
    // The same start logic for the whole run.
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override { return companions.KeptStartLogic(); }
    bool IsCanResurrection() override;
    // The room's stamina cost.
    int32_t KeyRequire() override { return roomInfo.staminaRequire; }
    const userdata::MainCharacterData& MainCharacterData() override { return *teamData.MainCharacterData; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;

private:
    // Throws until MapBindingContext has run.
    const config::RaidBossConfig& Table() const;

    config::RaidBossConfig::Room roomInfo;
    RaidTeamData teamData;
    std::shared_ptr<RaidMonsterStatsLogic> monsterStatsLogic;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::RaidBossConfig> raidBossConfig;
    std::shared_ptr<config::MonsterData> bossData;
    std::vector<std::function<void()>> onBossHasDataCallbacks;
};

}  // namespace dungeon
