/*
 * Sizes a raid monster's stats to the hero who enters. The constructor takes the hero's total
 * stats and works out its power once; each GenerateLevelStats call then scales the row's two hit
 * counts by that power and derives attack, health, defence and magic resistance from them and the
 * hero's own stats. The counts are kept for GetHitcount and belong to the last row sized, so
 * sizing another row replaces them.
 */
#include "features/raidboss/battle/RaidMonsterStatsLogic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "config/heroes/HeroLevelStats.h"
#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "features/arena/PowerCalculator.h"

namespace features {

namespace {

// The defence share of the power formula, in single precision as the
// power's own.
constexpr double kDefenceShare = static_cast<double>(0.1f);

// The part of the row's hits the hero's power takes away:
// ceiling(hits x power / (power + step)) in single precision, the sum
// taken as integers; none without a positive divisor.
struct Scaled {
    bool scaled;
    int32_t hits;
};
Scaled ScaleByPower(int32_t hits, int32_t power, int32_t step) {
    // Summed in 64 bits, so a large power and step cannot overflow. With 10 hits, power 300 and
    // step 100 the share is 10 x 300 / 400 = 7.5, which gives 8 hits.
    const int64_t divisor = static_cast<int64_t>(power) + step;
    if (divisor <= 0) return {false, hits};
    const float share = static_cast<float>(hits) * static_cast<float>(power) / static_cast<float>(divisor);
    return {true, static_cast<int32_t>(std::ceil(share))};
}

double Finite(double value, const char* stat, const config::RaidBossConfig::RaidMonsterLevelStats& row) {
    if (std::isfinite(value)) return value;
    core::DLog::LogError(fmt::format("The raid monster {0}_{1} at level {2} has no finite {3}: it is 0", row.groupId,
                                     row.id, row.level, stat));
    return 0;
}

}  // namespace

RaidMonsterStatsLogic::RaidMonsterStatsLogic(std::unique_ptr<config::EntityAbilities> abilities)
    : heroAbilities(std::move(abilities)) {
    if (!heroAbilities) throw std::invalid_argument("The raid's monster stats need the hero's stats");
    heroPower = PowerCalculator::Of(*heroAbilities).Calculate();
}

// Defined here, where EntityAbilities is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RaidMonsterStatsLogic::~RaidMonsterStatsLogic() = default;

std::shared_ptr<const config::HeroLevelStats> RaidMonsterStatsLogic::GenerateLevelStats(
    const config::RaidBossConfig::RaidMonsterLevelStats& row) {
    // Here the share itself is the count: 10 hits at power 300 and step 100 become 8. The floor of
    // 1 also keeps the attack's division below from dividing by zero.
    hitCountToKillHero = std::max(1, ScaleByPower(row.hitCountToKillHero, heroPower, row.step_kill_hero).hits);
    const Scaled survived = ScaleByPower(row.hitCountUntilDie, heroPower, row.step_until_die);
    // Here the share is taken off: 10 hits less 8 leave 2. Without a positive divisor ScaleByPower
    // hands back the whole count, and subtracting that would leave 0, hence the flag. A power far
    // above the step rounds the share up to all hits, and the floor keeps 1.
    hitCountUntilDie = std::max(1, survived.scaled ? row.hitCountUntilDie - survived.hits : row.hitCountUntilDie);

    auto stats = std::make_shared<config::HeroLevelStats>();
    stats->level = row.level;
    stats->id = row.id;
    stats->groupId = row.groupId;
    stats->type = row.type;
    stats->aiTag = row.aiTag;
    stats->DamageReduction = row.DamageReduction;
    stats->MagicDamageBarrier = row.MagicDamageBarrier;
    stats->DamageBlockPerAttack = row.DamageBlockPerAttack;
    stats->KnockbackWeight = row.KnockbackWeight;
    stats->KnockdownWeight = row.KnockdownWeight;
    stats->MoveSpeed = row.MoveSpeed;
    const double health = heroAbilities->FinalHp();
    const double attack = heroAbilities->FinalAttack();
    const double defence = heroAbilities->FinalDef();
    // The scale sizes the defence's part of the attack only.
    stats->Atk = Finite(health / hitCountToKillHero + defence * kDefenceShare * row.scale, "attack", row);
    stats->HP = Finite(hitCountUntilDie * attack * row.scale, "health", row);
    stats->Def = Finite(row.physicalDmgReduction * attack / kDefenceShare * row.scale, "defence", row);
    // A reduction of 0.5 gives 0.5 x 200 / 0.5 = 200, and 0.2 gives 50. A reduction of 1 divides
    // by zero, which Finite turns into 0.
    stats->MagicResist = Finite(row.magicDmgReduction * 200 / (1 - row.magicDmgReduction), "magic resistance", row);
    return stats;
}

}  // namespace features
