/*
 * Answers monster stat queries by fetching a config table from the shared ConfigManager, finding
 * the row for the ids and level, and handing it out behind a shared_ptr. Lookups that change
 * nothing share the table's own row, while the adventure and daily lookups clone the row before
 * multiplying it, and the raid passes it to its stat logic. A table that cannot be had is answered
 * like a missing row, so callers must be ready for null. AdventureMonsterData bundles a basic and
 * a level lookup into one monster.
 */
#include "dungeon/mode/paths/MonsterStatLookups.h"

#include <utility>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeMonsterConfig.h"
#include "config/dungeon/leveldesign/TestLevelDesignConfigs.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/fighters/MonsterData.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/memory/RecycledBlocks.h"

namespace dungeon {

FindMonsterBasicStats::FindMonsterBasicStats(int32_t groupId, int32_t subId,
                                             std::shared_ptr<config::ConfigManager> configManager)
    : groupId(groupId), subId(subId), configManager(std::move(configManager)) {}

std::shared_ptr<const config::HeroBasicStats> FindMonsterBasicStats::HeroBasicStats() {
    auto monsters = configManager->GetConfig<config::MonsterConfig>();
    if (!monsters) return nullptr;
    // The table's method names run crosswise to their results: FindHeroAdvanceStats yields the
    // basic row here, and FindHeroBasicStats yields the level row below.
    const config::HeroBasicStats* row = monsters->FindHeroAdvanceStats(groupId, subId);
    // This shared_ptr points at the row but shares ownership of the whole table, so the row stays
    // valid for as long as the caller holds it and is never deleted by itself. Returning the bare
    // pointer would leave it dangling once the table is released.
    return row ? std::shared_ptr<const config::HeroBasicStats>(monsters, row) : nullptr;
}

std::shared_ptr<const config::HeroLevelStats> AdventureModeFindMonsterLevelStats::HeroLevelStats() {
    auto monsters = configManager->GetConfig<config::MonsterConfig>();
    if (!monsters) return nullptr;
    const config::HeroLevelStats* row =
        monsters->FindHeroBasicStats(groupId, subId, level, static_cast<int32_t>(scenarioDifficulty));
    if (!row) return nullptr;
    // In the memory of an ended monster's copy: monsters come by the wave.
    auto copy = platform::memory::MakeRecycled<config::HeroLevelStats>();
    copy->Clone(*row);
    // Other types come back as an unscaled copy. With a stat scale of 1.5, a "mob" row of HP 200
    // answers 300, while a row of another type keeps its 200.
    if (copy->type == "mob") {
        copy->Atk *= statScale;
        copy->Def *= statScale;
        copy->HP *= statScale;
    }
    return copy;
}

BloodyTowerModeFindMonsterLevelStats::BloodyTowerModeFindMonsterLevelStats(
    int32_t groupId, int32_t subId, int32_t level, int32_t floor, std::shared_ptr<config::ConfigManager> configManager)
    : groupId(groupId), subId(subId), level(level), floor(floor), configManager(std::move(configManager)) {}

std::shared_ptr<const config::HeroLevelStats> BloodyTowerModeFindMonsterLevelStats::HeroLevelStats() {
    auto tower = configManager->GetConfig<config::BloodyTowerConfig>();
    if (!tower) return nullptr;
    // The tower picks its sheet by floor, where the other modes pass a difficulty.
    const config::HeroLevelStats* row = tower->FindHeroBasicStats(groupId, subId, level, floor);
    return row ? std::shared_ptr<const config::HeroLevelStats>(tower, row) : nullptr;
}

std::shared_ptr<const config::HeroLevelStats> DailyChalllengeModeFindMonsterLevelStats::HeroLevelStats() {
    auto monsters = configManager->GetConfig<config::DailyChallengeMonsterConfig>();
    if (!monsters) return nullptr;
    const config::MonsterLevelStats* row = monsters->FindMonsterStats(groupId, subId, level, scenarioDifficulty);
    if (!row) return nullptr;
    auto copy = platform::memory::MakeRecycled<config::MonsterLevelStats>();
    copy->Clone(*row);
    // Factors of 1 stand until a round is found, so a missing challenge table or round gives the
    // plain stats instead of null.
    double atkScale = 1.0;
    double defScale = 1.0;
    double hpScale = 1.0;
    const config::DailyChallengeConfig::Round* round = nullptr;
    // The round pointer reaches into the challenge table, which this condition's variable keeps
    // alive; the factors are therefore copied out before the block ends.
    if (auto challenge = configManager->GetConfig<config::DailyChallengeConfig>();
        challenge && challenge->FindRoundById(roundId, round)) {
        atkScale = round->atkScale;
        defScale = round->defScale;
        hpScale = round->hpScale;
    }
    // A round with an attack scale of 1.5 turns an Atk of 40 into 60; the table's row still says
    // 40, so the next lookup starts from 40 again.
    copy->Atk *= atkScale;
    copy->Def *= defScale;
    copy->HP *= hpScale;
    return copy;
}

std::shared_ptr<const config::HeroLevelStats> TestLevelDesignModeFindMonsterLevelStats::HeroLevelStats() {
    auto monsters = configManager->GetConfig<config::TestLevelDesignMonsterConfig>();
    if (!monsters) return nullptr;
    const config::MonsterLevelStats* row = monsters->FindMonsterStats(groupId, subId, level, scenarioDifficulty);
    return row ? std::shared_ptr<const config::HeroLevelStats>(monsters, row) : nullptr;
}

std::shared_ptr<const config::HeroLevelStats> RaidBossModeFindMonsterLevelStats::HeroLevelStats() {
    auto raid = configManager->GetConfig<config::RaidBossConfig>();
    if (!raid) return nullptr;
    const config::RaidBossConfig::RaidMonsterLevelStats* row =
        raid->FindMonsterStats(groupId, subId, level, scenarioDifficulty);
    // The local table pointer keeps the row alive during the call. A missing row is answered
    // before the stat logic is reached, since that takes a reference.
    return row ? monsterStatsLogic->GenerateLevelStats(*row) : nullptr;
}

std::shared_ptr<config::MonsterData> AdventureMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                          config::ScenarioDifficulty difficulty,
                                                          std::shared_ptr<config::ConfigManager> configManager,
                                                          double statScale) {
    // The config manager is copied into this lookup and moved into the next; swapping the two
    // would leave this one with a null manager.
    auto basicStats = std::make_unique<AdventureModeFindMonsterBasicStats>(groupId, subId, configManager);
    auto levelStats = std::make_unique<AdventureModeFindMonsterLevelStats>(groupId, subId, level, difficulty,
                                                                           std::move(configManager));
    // The scale has to be set while the concrete type is still at hand: the next statement moves
    // the lookup away and leaves this pointer null.
    levelStats->SetStatScale(statScale);
    return platform::memory::MakeRecycled<config::MonsterData>(groupId, subId, level, std::move(levelStats),
                                                               std::move(basicStats));
}

}  // namespace dungeon
