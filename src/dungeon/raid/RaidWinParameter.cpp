/*
 * Builds a raid's win result by filling the shared dungeon win result from the room and adding the
 * room and the ranking lines.
 */
#include "dungeon/raid/RaidWinParameter.h"

#include <memory>
#include <optional>
#include <utility>

namespace dungeon {

// The base reads room.id before the member takes over the room: bases are initialised ahead of
// members, so the move can't disturb the id.
RaidWinParameter::RaidWinParameter(std::string name, int32_t expBefore, config::RaidBossConfig::Room room,
                                   int32_t expCollected, int32_t expBonus, int32_t soulCollected, int32_t soulBonus,
                                   int32_t damageTaken, int32_t battleTime, std::vector<RaidWinRankInfo> rankInfos,
                                   std::vector<userdata::ItemInfo> rewardInfos)
    : DungeonWinParameter(std::move(name), expBefore, room.id, expCollected, expBonus, soulCollected, soulBonus,
                          damageTaken, battleTime, nullptr, nullptr, nullptr,
                          std::make_shared<RewardList>(std::move(rewardInfos)), std::nullopt),
      room(std::move(room)),
      rankInfos(std::move(rankInfos)) {}

}  // namespace dungeon
