#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "features/arena/api/StatusCode.h"
#include "features/rewards/RandomRewardRolls.h"
#include "userdata/records/ItemInfo.h"
#include "userdata/records/RaidRecords.h"

namespace dungeon {
class RaidBossModeLogic;
}
namespace services {
struct ShowErrorPopupSignal;
}
namespace ui {
struct ShowChallengeMapPopupSignal;
}
namespace platform::ui {
class Label;
class Sprite;
}  // namespace platform::ui
namespace userdata {
class MainCharacterData;
}

namespace features {

// The raid's rules over its table: the current lab's rooms, which
// difficulties are open, the entry counters' sizes, the season's names and
// pictures, rank pictures and labels, and the seasonal and milestone
// rewards. Every lookup takes the raid table it reads.
class RaidUtils {
public:
    using Table = config::RaidBossConfig;

    // Distinct season names and backgrounds.
    static constexpr int32_t CYCLE = 1;
    static constexpr userdata::RaidDifficulty Difficulties[] = {userdata::RaidDifficulty::Normal, userdata::RaidDifficulty::Hard,
                                                                userdata::RaidDifficulty::Hell, userdata::RaidDifficulty::Insane};
    static constexpr const char* kIconAtlas = "IconAtlas";

    // The room of the constants' current lab at the difficulty; null when
    // the table has none.
    static const Table::Room* GetRoom(const Table& table, userdata::RaidDifficulty difficulty);
    // The room's tries per day, power advice and base global kills; 0
    // without a room (logged).
    static int32_t GetMaxEntryCount(const Table& table, userdata::RaidDifficulty difficulty);
    static int32_t GetPowerRecommend(const Table& table, userdata::RaidDifficulty difficulty);
    static int32_t GetBaseKill(const Table& table, userdata::RaidDifficulty difficulty);
    static int32_t GetMaxDailyEntry(const Table& table) { return table.GetConfigConstants().maxDailyEntry; }
    static bool IsEnableLimitedEntries(const Table& table) { return table.GetConfigConstants().enableLimitedEntries; }
    // The difficulties not above the constants' highest one, in order.
    static std::vector<userdata::RaidDifficulty> GetAvailableDifficulties(const Table& table);

    // Marks the raid open the first time the feature is found unlocked and
    // lights the challenge map's raid badge and the main scene's challenge
    // badge; whether it did.
    static bool CheckUnlockRaid(userdata::RaidData& raid, bool featureUnlocked);
    // The hero's cloud user id.
    static std::string GetUserId(const userdata::MainCharacterData& hero);
    // The power of the raid battle's boss from its total stats; 0 before
    // the battle has made its boss.
    static int32_t GetBossPower(const dungeon::RaidBossModeLogic& mode);

    // The localised "RAID_ROOM_{mapId}_{difficulty}".
    static std::string GetRaidBossRoomName(const Table::Room& room);
    // Name set of a season count (always 1 while CYCLE is 1) and its place
    // in its group of four (0 for season count 0).
    static int32_t SeasonNameSet(int32_t seasonCount);
    static int32_t SeasonPlace(int32_t seasonCount);
    // The localised "RAID_SEASON_{set}_NAME", a blank and the place's
    // Roman numeral.
    static std::string GetCurrentSeasonName(int32_t seasonCount);
    // The name of the season before this one.
    static std::string GetPreviousSeasonName(int32_t seasonCount) { return GetCurrentSeasonName(seasonCount - 1); }
    static std::string SeasonIconName(int32_t seasonCount);
    static std::string SeasonBgName(int32_t seasonCount);
    static void GetSeasonIcon(platform::ui::Sprite& sprite, int32_t seasonCount);
    static void GetSeasonBg(platform::ui::Sprite& sprite, int32_t seasonCount);
    // "raid_unrank" below rank 1; else "raid_rank_" and the lowest rank of
    // the NORMAL bracket holding it in that season ("default" for the last
    // bracket, or when no bracket holds it).
    static std::string RaidRankIconName(const Table& table, int32_t seasonalCode, int32_t rank);
    static void GetRaidRankIcon(const Table& table, int32_t seasonalCode, int32_t rank, platform::ui::Sprite& sprite);
    // The localised "RAID_UNRANK" below rank 1, else the rank; the label
    // moves to (0, -7, 0).
    static std::string RaidRankName(int32_t rank);
    static void GetRaidRankName(int32_t rank, platform::ui::Label& label);

    // Every open difficulty's counter exists and the daily one is valid.
    static void ValidateRaidEntry(const Table& table, userdata::MainCharacterData& hero);

    // The row with the highest threshold a kill count reaches (the first of
    // equal ones); null when none.
    static const Table::GlobalReward* GetGlobalReward(const Table& table, userdata::RaidDifficulty difficulty, int32_t globalKill);
    static const Table::GlobalReward* GetMaxGlobalReward(const Table& table, userdata::RaidDifficulty difficulty);
    // Rows paying checkpoint rewards, by ascending threshold.
    static std::vector<const Table::GlobalReward*> GetAvailableCheckpointRewards(const Table& table,
                                                                                 userdata::RaidDifficulty difficulty);
    // The reached row's scale over the top row's scale; a missing reached
    // row (logged) and a top scale of 0 count as 1.
    static double GlobalProgressRatio(const Table& table, userdata::RaidDifficulty difficulty, int32_t globalKill);
    // The season's bracket items for the rank, every amount scaled by the
    // global progress ratio, never below 1.
    static std::vector<userdata::ItemInfo> GetSeasonalRewardsByGlobalProgress(const Table& table, userdata::RaidDifficulty difficulty,
                                                                              int32_t seasonId, int32_t rank, int32_t globalKill);
    // The milestone's items: the difficulty's first-place battle rewards by
    // id (at most its checkpoint quantity when that is 1 or more), each
    // scaled by its checkpoint scale over the top row's scale.
    static std::vector<userdata::ItemInfo> GenerateGlobalRewards(const Table& table, const Table::GlobalReward& globalReward);
    // The battle reward as an item: a random pet, rune or piece of
    // equipment is rolled now and keeps the row's random id as its value (a
    // rune is one stack holding the row's quantity); other kinds as the row reads.
    // None, logged, when a roll finds no row or is not bound.
    static std::optional<userdata::ItemInfo> ConvertBattleRewardToItemInfo(const RandomRewardRolls& rolls,
                                                                           const Table::BattleReward& reward);
    // base + threshold in thousands: "1.5K", "12K".
    static std::string GlobalKillFormat(const Table::GlobalReward& globalReward, int32_t baseKill);

    // The error popup of the status (the arena's text) whose button brings
    // the player back to the challenge map; for a season found under
    // transition.
    static void KickOut(services::ShowErrorPopupSignal& errorPopup, std::shared_ptr<ui::ShowChallengeMapPopupSignal> challengeMap,
                        StatusCode statusCode, const std::string& message);
};

}  // namespace features
