/*
 * Moves the arguments of a won run into its result, then derives the sorted rule list and the star
 * count from the rules given.
 */
#include "dungeon/run/DungeonWinParameter.h"

namespace dungeon {

DungeonWinParameter::DungeonWinParameter(std::string name, int32_t expBefore, int32_t dungeonId, int32_t expCollected,
                                         int32_t expBonus, int32_t soulCollected, int32_t soulBonus,
                                         int32_t damageTaken, int32_t battleTime,
                                         std::unique_ptr<IDungeonGetStarRule> star1,
                                         std::unique_ptr<IDungeonGetStarRule> star2,
                                         std::unique_ptr<IDungeonGetStarRule> star3,
                                         std::shared_ptr<RewardList> rewardInfos,
                                         std::optional<config::MemoryShardInfo> memoryShardInfo)
    : dungeonId(dungeonId),
      battleTime(battleTime),
      name(std::move(name)),
      expBefore(expBefore),
      expCollected(expCollected),
      expBonus(expBonus),
      soulCollected(soulCollected),
      soulBonus(soulBonus),
      damageTaken(damageTaken),
      rewards(rewardInfos ? std::move(rewardInfos) : std::make_shared<RewardList>()),
      memoryShardInfo(std::move(memoryShardInfo)) {
    // The loop goes over pointers because an initializer list would have to copy the unique_ptrs.
    // Null rules are dropped: with star2 null the list holds two rules, and its readers meet no
    // null entry.
    for (auto* rule : {&star1, &star2, &star3}) {
        if (*rule) StarRules.push_back(std::move(*rule));
    }
    SortStarRules(StarRules);
    // The member has no default value, so this is where it first gets one.
    star = CountStars(StarRules);
}

}  // namespace dungeon
