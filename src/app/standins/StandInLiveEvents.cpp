#include "app/standins/StandInLiveEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "app/standins/StandInBinding.h"
#include "core/DLog.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignUtils.h"
#include "features/liveevents/EventWindow.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace app {

void StandInLiveEvents::AddEventDemonToken(int32_t value, userdata::RewardReason reason) {
    core::DLog::Log(fmt::format("{0} war token(s) for {1}: no invasion event runs", value,
                                helpers::EnumToString(reason)));
}

void StandInLiveEvents::AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) {
    int32_t& spent = hero.GetMoreThanCrystalEventData().totalCrystalSpent;
    spent = static_cast<int32_t>(std::min<int64_t>(int64_t{spent} + amount, std::numeric_limits<int32_t>::max()));
}

void StandInLiveEvents::CampaignCheckIn() { campaign::CampaignCheckIn(); }

void StandInLiveEvents::CampaignLevel(int32_t level) { campaign::CampaignLevel(level); }

void StandInLiveEvents::SetDisableNotification(bool isDisabled) {
    core::DLog::Log(isDisabled ? "Local notifications: off" : "Local notifications: on");
}

bool StandInLiveEvents::IsCampaignFeatureEnabled() { return campaign::CampaignUtils::IsFeatureEnabled(); }

bool StandInLiveEvents::IsCampaignEventEnd() { return campaign::IsCurrentCampaignEnded(); }

bool StandInLiveEvents::IsEventWindowOpen(const std::string& remoteKey) {
    const std::string text = remote ? remote->GetValue(remoteKey).StringValue() : std::string();
    const std::optional<features::EventWindow> window = features::ParseEventWindow(text);
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

void StandInLiveEvents::InitDailyLogin(userdata::DailyLoginData& sheet) { sheet.lastClaimDay = 0; }

void StandInLiveEvents::CompactDailyLogin(userdata::DailyLoginData& sheet) {
    auto compacted = std::make_unique<userdata::CompactedDailyLoginData>();
    compacted->claimCount = static_cast<int32_t>(sheet.dayClaimReward.size());
    compacted->claimBonusCount = static_cast<int32_t>(sheet.dayClaimBonusReward.size());
    for (const auto& gift : sheet.rewards) {
        const std::string key = std::to_string(gift.configId);
        const int32_t* held = compacted->rewards.Find(key);
        compacted->rewards.Set(key, (held ? *held : 0) + gift.quantity);
    }
    sheet.compactedData = std::move(compacted);
    sheet.dayClaimReward.clear();
    sheet.dayClaimBonusReward.clear();
    sheet.rewards.clear();
}

bool StandInLiveEvents::TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) {
    const userdata::DailyLoginData* login = hero.GetDailyLoginData();
    return login != nullptr && helpers::TimeUtils::IsThroughNewDay(login->lastTimeClaim);
}

void BindStandInLiveEvents(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::SeasonalEvents>(binder, bound, std::make_shared<StandInSeasonalEvents>());
    BindIfAbsent<ui::LiveEventsPort>(binder, bound,
                                     std::make_shared<StandInLiveEvents>(binder.TryGet<platform::cloud::RemoteConfig>()));
}

}  // namespace app
