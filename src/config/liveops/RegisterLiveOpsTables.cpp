#include "config/ConfigTables.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/TutorialRewardConfig.h"

namespace config {

void RegisterLiveOpsTables(TableTypes& types) {
    types.Add(TutorialRewardConfig::Type());
    types.Add(FacebookRewardConfig::Type());
}

}  // namespace config
