#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/liveops/DailyQuestMetricsList.h"

namespace dungeon {

// The achievements' metric ids the battle and the shell feed.
struct AchievementMetrics {
    static constexpr int32_t DEFEAT_BOSS = 0;
    static constexpr int32_t UPGRADE_ANY_RUNE_OF_ANY_ACTIVE_SKILL_TO_HIGHEST_LEVEL = 1;
    static constexpr int32_t DIE = 2;
    static constexpr int32_t DISCOVER_A_MAP = 3;
    static constexpr int32_t UPGRADE_AN_EQUIPMENT_TO_HIGHEST_LEVEL = 5;
    static constexpr int32_t KILL_A_MONSTER = 6;
    static constexpr int32_t COMPLETE_A_MAP_WITH_ALL_3_STAR = 7;
    static constexpr int32_t REACH_AN_ATTACK_POWER_LEVEL = 8;
    static constexpr int32_t REACH_AN_ARMOR_LEVEL = 9;
    static constexpr int32_t REACH_A_HP_LEVEL = 10;
    static constexpr int32_t HIGHEST_SOUL = 11;
    static constexpr int32_t WIN_ANY_TOWER_FLOOR = 12;
    static constexpr int32_t REACH_A_MASTERY_LEVEL = 13;
    static constexpr int32_t REFORGE_AN_EQUIPMENT = 14;
    static constexpr int32_t CRAFT_AN_EQUIPMENT = 15;
    static constexpr int32_t OBTAIN_ITEM = 16;
};

// The daily quests' metric ids the battle and the shell feed: the daily
// quest table's own.
using DailyQuestMetrics = config::MetricsList;

// The seven-day campaign's metric ids (the campaign table's metric rows).
struct CampaignMetrics {
    static constexpr int32_t CHECK_IN = 0;
    static constexpr int32_t PASS_A_DUNGEON = 1;
    static constexpr int32_t OPEN_ANY_CARD_SHOP = 2;
    static constexpr int32_t ENHANCE_ANY_EQUIPMENT = 3;
    static constexpr int32_t TRAIN_ANY_MASTERY = 4;
    static constexpr int32_t REACH_A_DIVISION_IN_ARENA = 5;
    static constexpr int32_t PASS_A_TOWER_FLOOR = 6;
    static constexpr int32_t REACH_A_LEVEL = 7;
    static constexpr int32_t REACH_A_TOTAL_STARS_IN_ADVENTURE = 8;
    static constexpr int32_t PASS_A_RAID = 9;
    static constexpr int32_t CLAIM_ANY_QUEST = 10;
};

// The hero's achievements: a metric advanced by a value, for the rows the
// cookies name (none: every row of the metric).
class AchievementLogic {
public:
    virtual ~AchievementLogic() = default;
    virtual void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) = 0;
    // The stored counter of the first row of the metric the cookies match;
    // 0 when none matches, and from a port that keeps no counters.
    virtual int32_t GetValueByMetricId(int32_t /*metricId*/, const std::vector<std::string>& /*cookies*/) const {
        return 0;
    }
};

// The hero's daily quests, advanced the same way; nothing counts once the
// quest day has passed until the quests are refreshed.
class DailyQuestLogic {
public:
    virtual ~DailyQuestLogic() = default;
    virtual void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) = 0;
};

// The seven-day campaign's quest counters, advanced the same way.
class CampaignLogic {
public:
    virtual ~CampaignLogic() = default;
    virtual void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) = 0;
};

}  // namespace dungeon
