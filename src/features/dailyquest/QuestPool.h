#pragma once

#include <optional>
#include <vector>

#include "config/liveops/DailyQuestConfig.h"

namespace platform::engine {
class Random;
}

namespace dailyquest {

// One day's draw: the quests in the order given, and the master quest (none
// only when the table has no master quest at all).
struct GeneratedQuestData {
    std::vector<config::QuestItem> Quests;
    std::optional<config::MasterQuestItem> MasterQuest;
};

// Draws a day of quests from the daily-quest table with the generator given
// (the menus' one in the game). The master quest comes from the time-based
// rows valid now when the table has any valid one, else from the rows
// without a window, else from every row. The day's quests are every fixed
// row, then rows drawn without repeat until the master quest's count (at
// least the fixed rows) is reached: from the enabled rows, or from every row
// when fewer are enabled than the count. A pool too small gives what it has
// and logs the shortfall. Both must outlive the pool.
class QuestPool {
public:
    QuestPool(const config::DailyQuestConfig& table, platform::engine::Random& random)
        : table(table), random(random) {}

    GeneratedQuestData Obtain();

private:
    std::optional<config::MasterQuestItem> DrawMasterQuest();

    const config::DailyQuestConfig& table;
    platform::engine::Random& random;
};

}  // namespace dailyquest
