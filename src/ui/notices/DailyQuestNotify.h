#pragma once

#include <memory>

namespace config {
class DailyQuestConfig;
}
namespace userdata {
struct DailyQuestData;
}

namespace ui {

// Whether the hero has a daily quest reward to claim: the master quest
// unlocked and not claimed, or a quest of today's list (in list order, as the
// daily quest table knows it) unlocked and not claimed. Both must outlive it.
class DailyQuestNotify {
public:
    DailyQuestNotify(const userdata::DailyQuestData& dailyQuestData, const config::DailyQuestConfig& dailyQuestConfig);

    bool IsNotify() const { return CanClaimedMasterQuest() || CanClaimDailyQuest(); }
    bool CanClaimedMasterQuest() const;
    bool CanClaimDailyQuest() const;

private:
    const userdata::DailyQuestData& dailyQuestData;
    const config::DailyQuestConfig& dailyQuestConfig;
};

}  // namespace ui
