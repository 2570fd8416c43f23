/*
 * Finds, creates and changes the quest statuses inside a saved campaign record, and stamps its
 * login time. Asking whether a quest is claimed goes through GetQuestStatus and can therefore add
 * a status, which is why even that question takes the record non-const.
 */
#include "features/campaign/CampaignRecord.h"

#include <string>

#include "helpers/TimeUtils.h"
#include "userdata/records/QuestRecords.h"

namespace campaign {

userdata::CampaignQuestStatus& GetQuestStatus(userdata::CampaignData& data, int32_t questId) {
    userdata::CampaignQuestStatus& status = data.questStatuses.GetOrAdd(std::to_string(questId));
    status.questId = questId;
    return status;
}

bool IsClaimed(userdata::CampaignData& data, int32_t questId) { return GetQuestStatus(data, questId).isClaimed; }

void ClaimQuest(userdata::CampaignData& data, int32_t questId) {
    const std::string key = std::to_string(questId);
    if (userdata::CampaignQuestStatus* held = data.questStatuses.Find(key)) {
        // A held status keeps its isUnlock as it was; the one made below starts unlocked, so the
        // notify manager will not announce a quest that is already claimed.
        held->isClaimed = true;
        return;
    }
    userdata::CampaignQuestStatus made;
    made.questId = questId;
    made.isClaimed = true;
    made.isUnlock = true;
    data.questStatuses.Set(key, made);
}

void SaveLastLoginTime(userdata::CampaignData& data) { data.lastLoginTime = helpers::TimeUtils::CurrentTimeInSecond(); }

}  // namespace campaign
