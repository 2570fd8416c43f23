/*
 * Carries out the claim of a war event reward. The command checks the hero's event data, earlier
 * claims, the reward table and the token count in turn, and leaves at the first that fails. After
 * that it records the claim, grants the item, announces the success and reports the claim to
 * analytics.
 */
#include "features/liveevents/EventWarCommands.h"

#include <exception>
#include <memory>
#include <vector>

#include "av/localization/LocalizationText.h"
#include "config/liveops/EventWarConfig.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventWarUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

// Shows the localized text of key, or nothing when no tooltip signal is bound.
void ShowWarTooltip(const platform::inject::InjectionBinder& binder, const char* key) {
    if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
        tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

}  // namespace

void ClaimEventWarRewardCmd::Execute(int32_t rewardId) {
    userdata::EventWarData* data = EventWarUtils::GetEventData(binder);
    if (data == nullptr) {
        core::DLog::LogError("No hero to claim the war event's reward for");
        return;
    }
    if (data->rewardData.IsClaimedReward(rewardId)) {
        ShowWarTooltip(binder, "CAMPAIGN_ALREADY_CLAIMED");
        return;
    }
    const auto table = EventWarUtils::Of(binder).GetConfig();
    // The reward points into the table, so table must stay in scope while it is used. An unknown
    // id or a missing table ends the command without a tooltip.
    const config::EventWarReward* reward = table ? table->GetWarReward(rewardId) : nullptr;
    if (reward == nullptr) return;
    // Tokens are a threshold, not a price, as nothing is subtracted here. With 50 tokens, rewards
    // at 20 and at 50 can both be claimed.
    if (data->Token() < reward->token) {
        ShowWarTooltip(binder, "EVENT_WAR_NOT_ENOUGH_TOKEN");
        return;
    }
    // Recorded before the grant, so whatever the signals below set off already finds the reward
    // claimed.
    data->rewardData.ClaimReward(rewardId);
    if (const auto grant = binder.TryGet<app::AddRewardFromItemInfoSignal>())
        grant->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<userdata::ItemInfo>(reward->ParseToItemInfo())},
            [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::EventWar),
            userdata::RewardReason::EventWar));
    else
        core::DLog::LogError("The war event's reward cannot be granted: nothing grants rewards");
    if (const auto success = binder.TryGet<OnClaimEventWarRewardSuccessSignal>()) success->Dispatch();
    const auto metric = binder.TryGet<::services::Metric>();
    userdata::MainCharacterData* hero = DemonInvasionUtils::Hero(binder);
    // The claim is complete by now; a missing metric or hero only skips the report.
    if (!metric || hero == nullptr) return;
    try {
        metric->SendEventWarClaim(::services::BaseData::OfRunningGame(*hero), rewardId, data->Token());
    } catch (const std::exception& failure) {
        // A failed report is logged and goes no further, so it cannot disturb the finished claim.
        core::DLog::LogException(failure);
    }
}

}  // namespace features
