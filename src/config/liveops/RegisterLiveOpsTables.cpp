#include "config/ConfigTables.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"

namespace config {

void RegisterLiveOpsTables(TableTypes& types) {
    types.Add(TutorialRewardConfig::Type(), &CheckTutorialRewards);
    types.Add(FacebookRewardConfig::Type(), &CheckSocialRewards);
}

}  // namespace config
