#pragma once

#include <cstdint>

namespace userdata {
struct CampaignData;
struct CampaignQuestStatus;
}  // namespace userdata

// What the campaign asks of the hero's saved campaign record.
namespace campaign {

// The status kept under the quest id's decimal text; a missing one is
// created (neither claimed nor unlocked) and stored.
userdata::CampaignQuestStatus& GetQuestStatus(userdata::CampaignData& data, int32_t questId);
bool IsClaimed(userdata::CampaignData& data, int32_t questId);
// Marks the quest claimed; a missing status is stored claimed and unlocked.
void ClaimQuest(userdata::CampaignData& data, int32_t questId);
// The last check-in becomes the current time.
void SaveLastLoginTime(userdata::CampaignData& data);

}  // namespace campaign
