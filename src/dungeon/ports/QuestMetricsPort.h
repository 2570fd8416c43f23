#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dungeon {

// The achievements' metric ids a battle feeds.
struct AchievementMetrics {
    static constexpr int32_t DEFEAT_BOSS = 0;
    static constexpr int32_t DIE = 2;
    static constexpr int32_t KILL_A_MONSTER = 6;
};

// The daily quests' metric ids a battle feeds.
struct DailyQuestMetrics {
    static constexpr int32_t KILL_ANY_MONSTER = 4;
    static constexpr int32_t KILL_ANY_BOSS = 6;
    static constexpr int32_t DIE = 7;
    static constexpr int32_t KILL_SPECIFIC_MONSTER = 12;
};

// The hero's achievements: a metric advanced by a value, for the rows the
// cookies name (none: every row of the metric).
class AchievementLogic {
public:
    virtual ~AchievementLogic() = default;
    virtual void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) = 0;
};

// The hero's daily quests, advanced the same way; nothing counts once the
// quest day has passed until the quests are refreshed.
class DailyQuestLogic {
public:
    virtual ~DailyQuestLogic() = default;
    virtual void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) = 0;
};

}  // namespace dungeon
