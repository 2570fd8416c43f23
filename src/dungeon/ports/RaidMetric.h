#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ports/Metric.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace dungeon {

// One raid fight as the analytics tell it: the raid powers of the hero and
// the boss, the difficulty, whether it is fought online with a companion
// and the raid season's code.
struct RaidBattleFacts {
    int32_t characterPower = 0;
    int32_t bossPower = 0;
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    bool online = false;
    int32_t seasonalCode = 0;
};

// The raid's analytics events, each of the hero it happened to, described
// as saved at the call. Every operation logs its own errors and never
// throws. Implemented by the analytics facade.
class RaidMetric {
public:
    virtual ~RaidMetric() = default;

    // A raid season joined, and its end reward claimed.
    virtual void SendCoreLoopJoinRaid(const userdata::MainCharacterData& hero, int32_t seasonalCode) = 0;
    virtual void SendCoreLoopClaimRaidSeasonalReward(const userdata::MainCharacterData& hero,
                                                     int32_t seasonalCode) = 0;
    // A fight entered once the boss is ready: the hero's rank in that
    // difficulty's raid progress (decimal text) and the worn relics.
    virtual void SendCoreLoopEnterRaid(const userdata::MainCharacterData& hero, const RaidBattleFacts& battle,
                                       const std::string& rank, const AncientEquipmentMetric& ancient1,
                                       const AncientEquipmentMetric& ancient2) = 0;
    // A fight won or lost after that many minutes; a lose reason other than
    // 0 (death) is a timeout.
    virtual void SendCoreLoopWinRaid(const userdata::MainCharacterData& hero, const RaidBattleFacts& battle,
                                     int32_t battleDurationInMinutes) = 0;
    virtual void SendCoreLoopLoseRaid(const userdata::MainCharacterData& hero, const RaidBattleFacts& battle,
                                      int32_t loseReason, int32_t battleDurationInMinutes) = 0;
};

}  // namespace dungeon
