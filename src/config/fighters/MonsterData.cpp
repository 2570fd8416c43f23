/*
 * Merges a monster's level row and basic row into one stat block, taking both rows from the
 * lookups it owns.
 */
#include "config/fighters/MonsterData.h"

#include "config/fighters/EntityStatMapTool.h"

namespace config {

MonsterData::MonsterData(int32_t groupId, int32_t subId, int32_t level, std::unique_ptr<IFindLevelStats> findLevelStats,
                         std::unique_ptr<IFindBasicStats> findBasicStats)
    : AbsHeroData(groupId, subId, level),
      findLevelStats(std::move(findLevelStats)),
      findBasicStats(std::move(findBasicStats)) {}

std::unique_ptr<EntityAbilities> MonsterData::GetTotalStats() {
    // The false marks the rows as not a hero's; PetData passes true there to get capped blocks.
    return EntityStatMapTool::GetBasicAbilities({GetHeroLevelStats(), GetHeroBasicStats(), false}, nullptr);
}

}  // namespace config
