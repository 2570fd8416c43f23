#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/model/DungeonCycles.h"
#include "dungeon/modes/ModeCompanions.h"

namespace dungeon {

// The battle mode of a daily challenge: one stage per drawn round, fought by
// the challenge hero. The challenge row of the table is never changed: the
// mode plays its own copy, whose stages are those of the rounds' samples
// (the table's default stage for a sample it lacks). The stage being played
// names the current round, whose attack, defence and health scales every
// monster made from then on keeps.
class DailyChallengeModeLogic : public CompanionModeLogic {
public:
    // Reads the challenge table of the play state's registry at once; a
    // missing hero, service or table throws "{0} is null".
    DailyChallengeModeLogic(const config::DailyChallengeConfig::Dungeon& dungeonInfo,
                            std::shared_ptr<userdata::MainCharacterData> mainCharacterData,
                            std::vector<int32_t> sampleIds, ModeServices services);
    ~DailyChallengeModeLogic() override;

    // The set-up steps in the order they run; a step whose class the game
    // does not have yet runs as a pass-through of that name.
    static std::vector<std::string> SetUpSequence();

    // The run's copy of the challenge row, with the rounds' stages.
    const config::DailyChallengeConfig::Dungeon& Dungeon() const { return dungeonInfo; }
    // The sample id of each round, in round order.
    const std::vector<int32_t>& GetRoundIds() const { return sampleIds; }
    // The id of the round being played; 0 before the first stage starts.
    int32_t RoundId() const { return roundId; }
    // A stage's start makes its round the current one (a stage past the
    // table's rounds keeps the last round); its clear and end change nothing.
    void OnStageCycle(int32_t stageOrder, StageCycle cycle);

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Level stats of the challenge's monster table at the row's difficulty,
    // scaled by the round current now.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override;
    // The run's copy of the row.
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return dungeonInfo; }
    // The run's copy for the run's row, the table's row for any other.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::DailyChallenge; }
    // Throws for a stage the challenge table lacks.
    const config::Stage& GetStageInfo(int32_t stageId) override;
    // The same start logic for the whole run.
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override { return companions.KeptStartLogic(); }
    bool IsCanResurrection() override;
    // The challenge's stamina cost.
    int32_t KeyRequire() override { return dungeonInfo.keyRequire; }
    const userdata::MainCharacterData& MainCharacterData() override { return *mainCharacterData; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;

private:
    // The stages of the rounds' samples.
    std::vector<int32_t> RoundStageIds() const;

    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::DailyChallengeConfig> dailyChallengeConfig;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
    std::vector<int32_t> sampleIds;
    config::DailyChallengeConfig::Dungeon dungeonInfo;
    int32_t roundId = 0;
};

}  // namespace dungeon
