/*
 * Turns a progress update of one metric into unlock notices: the quests the config lists for that
 * metric are checked against the campaign record, and one that has become claimable is marked
 * unlocked there and handed to the notice queue. The mark lives in the record rather than in this
 * object, so a new manager over the same record does not announce the quest again.
 */
#include "features/campaign/CampaignQuestUnlockNotifyManager.h"

#include "config/liveops/CampaignConfig.h"
#include "features/campaign/CampaignRecord.h"
#include "features/campaign/CampaignUtils.h"
#include "ui/rewards/RewardQueues.h"
#include "userdata/records/QuestRecords.h"

namespace campaign {

CampaignQuestUnlockNotifyManager::CampaignQuestUnlockNotifyManager(userdata::CampaignData* data,
                                                                   const config::CampaignConfig& config,
                                                                   std::shared_ptr<ui::QuestUnlockNotifyManager> notices)
    : data(data), config(config), notices(std::move(notices)) {}

void CampaignQuestUnlockNotifyManager::OnUpdateMetricProgress(int32_t metricId) {
    if (data == nullptr) return;
    for (const config::CampaignQuestItem* quest : config.GetQuestWithMetric(metricId)) {
        userdata::CampaignQuestStatus& status = GetQuestStatus(*data, quest->id);
        if (status.isUnlock || !CampaignUtils::IsQuestClaimable(*quest, *data, config)) continue;
        // The first claimable master marks all of them, so the others met later in this loop find
        // isUnlock set and queue nothing.
        if (CampaignUtils::IsMasterQuest(*quest, config))
            UnlockAllMasterQuest(*data);
        else
            status.isUnlock = true;
        AddToQueue(*quest);
    }
}

void CampaignQuestUnlockNotifyManager::UnlockAllMasterQuest(userdata::CampaignData& campaignData) {
    for (const config::CampaignQuestItem* master : config.GetMasterQuests())
        GetQuestStatus(campaignData, master->id).isUnlock = true;
}

void CampaignQuestUnlockNotifyManager::AddToQueue(const config::CampaignQuestItem& quest) {
    // The caller has already set the mark, so without a notice manager the quest still counts as
    // announced.
    if (notices) notices->AddToQueue(ui::QuestUnlockNotifyParameter::CampaignQuest(quest));
}

}  // namespace campaign
