/*
 * Gives the daily quest metrics fixed numeric ids and lists, in a second table, those the game
 * feeds. The ids run from 0 to 19 without gaps, and since table rows refer to them by number,
 * renumbering one would attach existing rows to another metric.
 */
#pragma once

#include <cstdint>

namespace config {

// The daily quests' metric ids; the daily-quest table's metric rows use the
// same ids.
struct MetricsList {
    // Zero is a real metric, so it cannot double as a "no metric" value.
    static constexpr int32_t GAIN_GOLD = 0;
    static constexpr int32_t WIN_ANY_DUNGEON = 1;
    static constexpr int32_t UPGRADE_ANY_SKILL = 2;
    static constexpr int32_t ENHANCE_ANY_EQUIPMENT = 3;
    static constexpr int32_t KILL_ANY_MONSTER = 4;
    // Left out of kFedIds, so position and id part there: index 4 holds id 4, but index 5 holds id
    // 6. Go through the array by value and never index it with an id.
    static constexpr int32_t USE_SPECIFIC_SKILL = 5;
    static constexpr int32_t KILL_ANY_BOSS = 6;
    static constexpr int32_t DIE = 7;
    static constexpr int32_t OBTAIN_ANY_EQUIPMENT = 8;
    static constexpr int32_t WATCH_ANY_VIDEO = 9;
    static constexpr int32_t SPEND_SOUL = 10;
    static constexpr int32_t SPEND_CRYSTAL = 11;
    static constexpr int32_t KILL_SPECIFIC_MONSTER = 12;
    static constexpr int32_t SAVE_GAME = 13;
    static constexpr int32_t ENTER_ARENA = 14;
    static constexpr int32_t ENTER_RAID = 15;
    static constexpr int32_t ENHANCE_ANY_PET = 16;
    static constexpr int32_t SALVAGE_ANY_EQUIPMENT = 17;
    static constexpr int32_t ENHANCE_ANY_MASTERY = 18;
    // The highest id in use; a new metric takes 20, and joins kFedIds as well if the game feeds
    // it.
    static constexpr int32_t MAKE_PURCHASES_WITH_CASH = 19;

    // The ids the game feeds (USE_SPECIFIC_SKILL has no feeder).
    static constexpr int32_t kFedIds[] = {GAIN_GOLD,
                                          WIN_ANY_DUNGEON,
                                          UPGRADE_ANY_SKILL,
                                          ENHANCE_ANY_EQUIPMENT,
                                          KILL_ANY_MONSTER,
                                          KILL_ANY_BOSS,
                                          DIE,
                                          OBTAIN_ANY_EQUIPMENT,
                                          WATCH_ANY_VIDEO,
                                          SPEND_SOUL,
                                          SPEND_CRYSTAL,
                                          KILL_SPECIFIC_MONSTER,
                                          SAVE_GAME,
                                          ENTER_ARENA,
                                          ENTER_RAID,
                                          ENHANCE_ANY_PET,
                                          SALVAGE_ANY_EQUIPMENT,
                                          ENHANCE_ANY_MASTERY,
                                          MAKE_PURCHASES_WITH_CASH};
};

}  // namespace config
