/*
 * Registers the live-ops tables by adding each table's type to the given registry, in most cases
 * together with a function that checks its content. A table takes part by having its line here,
 * and its Type() supplies the descriptor that is added.
 */
#include "config/ConfigTables.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/EventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventLoginConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/liveops/EventWarConfig.h"
#include "config/liveops/FacebookRewardConfig.h"
#include "config/liveops/FeatureUnlockConfig.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/liveops/GiftCodeRewardConfig.h"
#include "config/liveops/InterstitialAdsConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/liveops/KeyConfig.h"
#include "config/liveops/LoadingTipConfig.h"
#include "config/liveops/PromptConfigs.h"
#include "config/liveops/TutorialRewardConfig.h"
#include "config/liveops/XmasEventConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"

namespace config {

// Type() is called here for each table, which for those that keep the descriptor in a
// function-local static is enough to build it.
void RegisterLiveOpsTables(TableTypes& types) {
    types.Add(TutorialRewardConfig::Type(), &CheckTutorialRewards);
    types.Add(FacebookRewardConfig::Type(), &CheckSocialRewards);
    types.Add(DailyQuestConfig::Type(), &CheckDailyQuests);
    types.Add(DailyLoginConfig::Type(), &CheckDailyLogin);
    types.Add(JsonAchievementConfig::Type(), &CheckAchievements);
    types.Add(CampaignConfig::Type(), &CheckCampaign);
    types.Add(EventConfig::Type(), &CheckEvents);
    types.Add(EventLoginConfig::Type(), &CheckEventLogin);
    types.Add(EventShopConfig::Type(), &CheckEventShop);
    types.Add(EventWarConfig::Type(), &CheckEventWar);
    types.Add(EventDemonInvasionConfig::Type(), &CheckDemonInvasion);
    types.Add(XmasEventConfig::Type(), &CheckXmasEvent);
    types.Add(FirstAnniversaryEventConfig::Type(), &CheckFirstAnniversaryEvent);
    types.Add(DoublePackageValueEventConfig::Type(), &CheckDoublePackageValueEvent);
    types.Add(GiftCodeRewardConfig::Type(), &CheckGiftCodeRewards);
    // KeyConfig's getters throw when row "s", "v" or "a" is missing, so the table can load and
    // still fail at first use.
    types.Add(KeyConfig::Type(), &CheckKeys);
    // Added without a check function. Tips lacking a text in the current language are dropped
    // later, by GetTipInfos.
    types.Add(LoadingTipConfig::Type());
    // The two prompt tables also go without one; their GetInfo accepts an empty table and answers
    // zeros.
    types.Add(AskForRateConfig::Type());
    types.Add(AskForSaveConfig::Type());
    types.Add(InterstitialAdsConfig::Type());
    types.Add(FeatureUnlockConfig::Type(), &CheckFeatureUnlocks);
}

}  // namespace config
