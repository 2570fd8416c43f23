#include "config/ConfigTables.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"

namespace config {

void RegisterLiveOpsTables(TableTypes& types) {
    types.Add(TutorialRewardConfig::Type(), &CheckTutorialRewards);
    types.Add(FacebookRewardConfig::Type(), &CheckSocialRewards);
    types.Add(DailyQuestConfig::Type());
    types.Add(DailyLoginConfig::Type());
    types.Add(JsonAchievementConfig::Type());
}

}  // namespace config
