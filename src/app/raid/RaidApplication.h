#pragma once

#include <functional>
#include <memory>

#include "app/ports/RaidPort.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/ports/RaidBattleRewardsPort.h"
#include "dungeon/ports/RaidSessionPort.h"
#include "features/raidboss/RaidServices.h"
#include "features/rewards/RandomRewardRolls.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The raid as the rewards, the level-up, the new day and the login reach
// it: entries granted through the raid's own signal, the one-time unlock
// with its badges, the daily reset of the entry counters and their
// validation over the open difficulties.
class GameRaid final : public RaidPort {
public:
    explicit GameRaid(features::RaidServices services, std::function<void(int32_t)> addEntries)
        : services(std::move(services)), addEntries(std::move(addEntries)) {}

    void AddCharacterRaidEntry(int32_t value) override;
    void CheckUnlockRaid() override;
    void NewDay(userdata::MainCharacterData& hero) override;
    void ValidateRaidEntries(userdata::MainCharacterData& hero) override;

private:
    features::RaidServices services;
    std::function<void(int32_t)> addEntries;
};

// A raid battle's end: its drops sized to the current hero's power and its
// recorded global kills, its result reported to the raid's cloud for the
// hero, the answered record copied into the hero's progress, and the battle
// time booked into the hero's raid record.
class GameRaidBattle final : public dungeon::RaidBattleResults, public dungeon::RaidSession, public dungeon::RaidBattleRewards {
public:
    struct Sources {
        // Whether the battle was played with a party.
        std::function<bool()> isOnlineMode;
        // The power of the hero's total stats with its equipment at its level.
        std::function<int32_t(userdata::MainCharacterData&)> heroPower;
        // The rolls of the random kinds of reward.
        std::function<features::RandomRewardRolls()> rolls;
        // The account is a developer's test account. None: never.
        std::function<bool()> isTestAccount;
    };

    GameRaidBattle(features::RaidServices services, Sources sources) : services(std::move(services)), sources(std::move(sources)) {}

    // Not while the account is a test account.
    bool TakesResults() override;
    void UpdateBattleResult(config::ScenarioDifficulty roomDifficulty, bool bossDefeated,
                            std::function<void(const dungeon::UpdateBattleResultAnswer&)> answered) override;
    void UpdateRaidProgress(config::ScenarioDifficulty roomDifficulty, const dungeon::UpdateBattleResultAnswer& answer) override;
    std::string GetArenaErrorMessage(const dungeon::UpdateBattleResultAnswer& answer) override;

    bool IsResultReported() override;
    void AddLocalBattleTime(const std::string& difficulty, int32_t seconds) override;
    // Of the mode's hero: its power, the boss's, the room's difficulty, the
    // online flag and the season's code.
    void SendBattleEnd(const dungeon::RaidBossModeLogic& mode, bool won, int32_t loseReason, int32_t battleDurationInMinutes) override;

    // None without a hero or a raid table (logged).
    std::vector<config::RaidBossConfig::BattleReward> DropRewards(
        config::ScenarioDifficulty roomDifficulty, int32_t rank,
        const std::vector<const config::RaidBossConfig::BattleReward*>& pool, battle::SeededDraws& draws) override;
    std::optional<userdata::ItemInfo> ConvertBattleRewardToItemInfo(const config::RaidBossConfig::BattleReward& reward) override;

private:
    features::RaidServices services;
    Sources sources;
};

// The raid's services over the application's binder (read when used, so
// the screens, the cloud and the managers may come later), the raid port
// and the battle's raid ports. The binder must outlive what it binds.
void BindRaidApplication(platform::inject::InjectionBinder& binder, std::function<std::shared_ptr<config::ConfigManager>()> configs,
                         std::function<userdata::MainCharacterData*()> currentHero);

}  // namespace app
