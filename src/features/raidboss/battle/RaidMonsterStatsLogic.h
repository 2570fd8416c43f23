#pragma once

#include <cstdint>
#include <memory>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/mode/paths/RaidMonsterStatsLogic.h"

namespace config {
class EntityAbilities;
}

namespace features {

// A raid monster's level stats sized to the hero who enters: the monster
// kills the hero in about its row's number of hits and survives about its
// row's number of the hero's hits, both fewer the stronger the hero is
// against the row's steps. Made once per raid battle.
class RaidMonsterStatsLogic final : public dungeon::RaidMonsterStatsLogic {
public:
    // Of the last row sized: the monster's hits that kill the hero and the
    // hero's hits the monster survives.
    struct HitCounts {
        int32_t toKillHero = 0;
        int32_t untilDie = 0;
    };

    // Over the hero's total stats (with its equipment, at its level:
    // app::UserDataUtils::GenerateHeroDataWithEquipment).
    explicit RaidMonsterStatsLogic(std::unique_ptr<config::EntityAbilities> heroAbilities);
    ~RaidMonsterStatsLogic() override;

    // The hit counts never fall below 1, a step that leaves no positive
    // divisor leaves its count as the row has it, and a stat that would not
    // be finite (a magic reduction of 1) is 0, logged.
    std::shared_ptr<const config::HeroLevelStats> GenerateLevelStats(
        const config::RaidBossConfig::RaidMonsterLevelStats& raidMonsterLevelStats) override;

    HitCounts GetHitcount() const { return {hitCountToKillHero, hitCountUntilDie}; }
    int32_t HeroPower() const { return heroPower; }

private:
    std::unique_ptr<config::EntityAbilities> heroAbilities;
    int32_t heroPower = 0;
    int32_t hitCountToKillHero = 0;
    int32_t hitCountUntilDie = 0;
};

}  // namespace features
