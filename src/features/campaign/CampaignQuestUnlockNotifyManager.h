#pragma once

#include <cstdint>
#include <memory>

namespace config {
class CampaignConfig;
struct CampaignQuestItem;
}  // namespace config
namespace ui {
class QuestUnlockNotifyManager;
}
namespace userdata {
struct CampaignData;
}

namespace campaign {

// Announces each campaign quest once, on the first update of its metric
// that finds it claimable; the master quests are announced together, by
// whichever of them is claimable first.
class CampaignQuestUnlockNotifyManager {
public:
    CampaignQuestUnlockNotifyManager(userdata::CampaignData* data, const config::CampaignConfig& config,
                                     std::shared_ptr<ui::QuestUnlockNotifyManager> notices);

    void OnUpdateMetricProgress(int32_t metricId);
    void UnlockAllMasterQuest(userdata::CampaignData& campaignData);
    void AddToQueue(const config::CampaignQuestItem& quest);

private:
    userdata::CampaignData* data;
    const config::CampaignConfig& config;
    std::shared_ptr<ui::QuestUnlockNotifyManager> notices;
};

}  // namespace campaign
