#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "config/enums/ScenarioDifficulty.h"
#include "config/fighters/StatLookups.h"
#include "dungeon/mode/paths/RaidMonsterStatsLogic.h"
#include "platform/memory/RecycledBlocks.h"

namespace config {
class ConfigManager;
class MonsterData;
}  // namespace config

// The monster stat lookups of each battle mode. Every call looks its row up
// again; nothing is cached, and no table row is ever changed: a mode that
// scales its monsters answers a scaled copy. A missing row answers null (the
// table logs it).
namespace dungeon {

// The monster table's basic row of a monster kind, whatever the mode.
class FindMonsterBasicStats : public config::IFindBasicStats {
public:
    FindMonsterBasicStats(int32_t groupId, int32_t subId, std::shared_ptr<config::ConfigManager> configManager);
    std::shared_ptr<const config::HeroBasicStats> HeroBasicStats() override;

private:
    int32_t groupId;
    int32_t subId;
    std::shared_ptr<config::ConfigManager> configManager;
};

// The adventure's basic lookup is made with every monster it spawns: in the
// memory an ended monster's left.
class AdventureModeFindMonsterBasicStats final
    : public FindMonsterBasicStats,
      public platform::memory::RecycledObject<AdventureModeFindMonsterBasicStats> {
public:
    using FindMonsterBasicStats::FindMonsterBasicStats;
};
class BloodyTowerModeFindMonsterBasicStats final : public FindMonsterBasicStats {
public:
    using FindMonsterBasicStats::FindMonsterBasicStats;
};
class DailyChalllengeModeFindMonsterBasicStats final : public FindMonsterBasicStats {
public:
    using FindMonsterBasicStats::FindMonsterBasicStats;
};
class RaidBossModeFindMonsterBasicStats final : public FindMonsterBasicStats {
public:
    using FindMonsterBasicStats::FindMonsterBasicStats;
};

// What a lookup of a monster's level row at a scenario difficulty keeps.
class DifficultyLevelStatsLookup : public config::IFindLevelStats {
protected:
    DifficultyLevelStatsLookup(int32_t groupId, int32_t subId, int32_t level,
                               config::ScenarioDifficulty scenarioDifficulty,
                               std::shared_ptr<config::ConfigManager> configManager)
        : groupId(groupId),
          subId(subId),
          level(level),
          scenarioDifficulty(scenarioDifficulty),
          configManager(std::move(configManager)) {}

    int32_t groupId;
    int32_t subId;
    int32_t level;
    config::ScenarioDifficulty scenarioDifficulty;
    std::shared_ptr<config::ConfigManager> configManager;
};

// A copy of the monster table's row in the sheet of the difficulty; a "mob"
// row's attack, defence and health are multiplied by the stat scale. Made,
// like the adventure's basic lookup, in the memory an ended monster's left.
class AdventureModeFindMonsterLevelStats final
    : public DifficultyLevelStatsLookup,
      public platform::memory::RecycledObject<AdventureModeFindMonsterLevelStats> {
public:
    AdventureModeFindMonsterLevelStats(int32_t groupId, int32_t subId, int32_t level,
                                       config::ScenarioDifficulty scenarioDifficulty,
                                       std::shared_ptr<config::ConfigManager> configManager)
        : DifficultyLevelStatsLookup(groupId, subId, level, scenarioDifficulty, std::move(configManager)) {}
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;
    void SetStatScale(double scale) { statScale = scale; }

private:
    double statScale = 1.0;
};

// The level-design test monster table's row in the sheet of the
// difficulty, as the table holds it.
class TestLevelDesignModeFindMonsterLevelStats final : public DifficultyLevelStatsLookup {
public:
    TestLevelDesignModeFindMonsterLevelStats(int32_t groupId, int32_t subId, int32_t level,
                                             config::ScenarioDifficulty scenarioDifficulty,
                                             std::shared_ptr<config::ConfigManager> configManager)
        : DifficultyLevelStatsLookup(groupId, subId, level, scenarioDifficulty, std::move(configManager)) {}

    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;
};

// The tower table's row in the monster sheet of the floor, as the table
// holds it.
class BloodyTowerModeFindMonsterLevelStats final : public config::IFindLevelStats {
public:
    BloodyTowerModeFindMonsterLevelStats(int32_t groupId, int32_t subId, int32_t level, int32_t floor,
                                         std::shared_ptr<config::ConfigManager> configManager);
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;

private:
    int32_t groupId;
    int32_t subId;
    int32_t level;
    int32_t floor;
    std::shared_ptr<config::ConfigManager> configManager;
};

// A copy of the challenge monster table's row, attack, defence and health
// multiplied by the scales of the round (1 when the challenge table has no
// such round), whatever the monster's type.
class DailyChalllengeModeFindMonsterLevelStats final : public DifficultyLevelStatsLookup {
public:
    DailyChalllengeModeFindMonsterLevelStats(int32_t groupId, int32_t subId, int32_t level,
                                             config::ScenarioDifficulty scenarioDifficulty,
                                             std::shared_ptr<config::ConfigManager> configManager, int32_t roundId)
        : DifficultyLevelStatsLookup(groupId, subId, level, scenarioDifficulty, std::move(configManager)),
          roundId(roundId) {}
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;

private:
    int32_t roundId;
};

// The raid table's boss row of the difficulty, made into level stats by the
// run's raid stat logic.
class RaidBossModeFindMonsterLevelStats final : public DifficultyLevelStatsLookup {
public:
    RaidBossModeFindMonsterLevelStats(int32_t groupId, int32_t subId, int32_t level,
                                      config::ScenarioDifficulty scenarioDifficulty,
                                      std::shared_ptr<config::ConfigManager> configManager,
                                      std::shared_ptr<RaidMonsterStatsLogic> monsterStatsLogic)
        : DifficultyLevelStatsLookup(groupId, subId, level, scenarioDifficulty, std::move(configManager)),
          monsterStatsLogic(std::move(monsterStatsLogic)) {}
    std::shared_ptr<const config::HeroLevelStats> HeroLevelStats() override;

private:
    std::shared_ptr<RaidMonsterStatsLogic> monsterStatsLogic;
};

// A monster of the adventure tables: its basic row and its level row in the
// sheet of the difficulty, a "mob" scaled by the stat scale.
std::shared_ptr<config::MonsterData> AdventureMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                          config::ScenarioDifficulty difficulty,
                                                          std::shared_ptr<config::ConfigManager> configManager,
                                                          double statScale);

}  // namespace dungeon
