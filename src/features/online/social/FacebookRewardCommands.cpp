/*
 * Carries out the rewards for liking, joining, inviting and sharing. Each command keeps one order:
 * find the hero and its reward record, stop when nothing is left to earn, change the record, grant
 * the item, then dispatch the done signal. The record changes before the reward goes out, so
 * whatever reacts to the grant or to the done signal already finds the new state. The commands
 * reach the hero, the reward signal, the tooltip and the clock through FacebookRewardServices,
 * which tests its two signals before using them.
 */
#include "features/online/social/FacebookRewardCommands.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/social/SocialEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/items/CurrentHero.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/OnlineServiceRecords.h"

namespace features {

namespace {

// The commands here pass four reasons, three of which have a case, so the default branch stands
// for a share. Any further reason would be booked as a share too until it gets its own case.
dungeon::SoulChangeSources FacebookSourceOf(userdata::RewardReason reason) {
    switch (reason) {
        case userdata::RewardReason::FacebookLike: return dungeon::SoulChangeSources::FacebookLike;
        case userdata::RewardReason::FacebookJoin: return dungeon::SoulChangeSources::FacebookJoin;
        case userdata::RewardReason::FacebookInvite: return dungeon::SoulChangeSources::FacebookInvite;
        default: return dungeon::SoulChangeSources::FacebookShare;
    }
}

}  // namespace

// The hero and the time are kept as functions and asked for at each execution, so a command acts
// on the hero who is current then. The two signals are looked up just once, here.
FacebookRewardServices FacebookRewardServices::From(const platform::inject::InjectionBinder& binder) {
    return FacebookRewardServices{[] { return CurrentHero(); }, binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                                  binder.TryGet<dungeon::ShowTooltipPopupSignal>(),
                                  [] { return static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond()); }};
}

void FacebookRewardServices::Grant(userdata::ItemInfo item, userdata::RewardReason reason) const {
    if (!addReward) {
        core::DLog::LogError("The social reward has nobody to grant it");
        return;
    }
    // The parameter takes a list of shared items, so the single item is moved into a list of one.
    addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<const userdata::ItemInfo>(std::move(item))},
        [] {}, true, dungeon::SoulChangeSourcesMethods::Value(FacebookSourceOf(reason)), reason));
}

void FacebookRewardServices::Tooltip(const char* key) const {
    if (tooltip) tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString(key, true)});
}

SendLikeFacebookCmd::SendLikeFacebookCmd(const platform::inject::InjectionBinder& binder)
    : SendLikeFacebookCmd(FacebookRewardServices::From(binder), binder.TryGet<OnLikedFacebookSuccessSignal>()) {}

void SendLikeFacebookCmd::Execute(std::shared_ptr<const userdata::ItemInfo> reward) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    // Services without a hero function count as having no hero; either way the request ends with
    // no record changed and no signal sent.
    if (hero == nullptr || !reward) return;
    userdata::FacebookRewardData& record = hero->GetFacebookRewardData();
    if (record.HasLike()) return;
    record.SetLiked();
    // The reward arrives shared and const, so the grant gets a clone that it can move from.
    services_.Grant(reward->Clone(), userdata::RewardReason::FacebookLike);
    if (done_) done_->Dispatch();
}

SendJoinFacebookCmd::SendJoinFacebookCmd(const platform::inject::InjectionBinder& binder)
    : SendJoinFacebookCmd(FacebookRewardServices::From(binder), binder.TryGet<OnJoinFacebookSuccessSignal>()) {}

void SendJoinFacebookCmd::Execute(std::shared_ptr<const userdata::ItemInfo> reward) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    if (hero == nullptr || !reward) return;
    userdata::FacebookRewardData& record = hero->GetFacebookRewardData();
    // Returning the tooltip call ends the command, so a repeat neither grants again nor dispatches
    // the done signal.
    if (record.HasJoin()) return services_.Tooltip(FacebookRewardServices::kReceivedKey);
    record.SetJoinGroup();
    services_.Grant(reward->Clone(), userdata::RewardReason::FacebookJoin);
    if (done_) done_->Dispatch();
}

SendInviteFacebookCmd::SendInviteFacebookCmd(const platform::inject::InjectionBinder& binder)
    : SendInviteFacebookCmd(FacebookRewardServices::From(binder), binder.TryGet<OnInviteFacebookSuccessSignal>()) {}

void SendInviteFacebookCmd::Execute(config::FacebookInviteRewardInfo RewardInfo, std::vector<std::string> id) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    if (hero == nullptr) return;
    userdata::FacebookRewardData& record = hero->GetFacebookRewardData();
    // Has to be read before AddUserInvited changes it. With 8 saved, a maxInvite of 10 and 5 new
    // ids, the allowance is 2 and 2 friends are rewarded; with 12 saved the allowance is 0, not
    // -2.
    const int64_t saved = record.GetNumOfUserInvited();
    const int64_t allowance = saved < RewardInfo.maxInvite ? RewardInfo.maxInvite - saved : 0;
    const int64_t rewarded = std::clamp<int64_t>(allowance, 0, static_cast<int64_t>(id.size()));
    if (rewarded < 1) {
        // An empty list also ends with nothing rewarded, but then the limit is not the cause and
        // no tooltip appears.
        if (!id.empty()) services_.Tooltip(FacebookRewardServices::kLimitKey);
        return;
    }
    // The whole list is passed on, not just the rewarded part of it.
    record.AddUserInvited(id, fmt::format("invite:{0}", hero->id));
    userdata::ItemInfo item = RewardInfo.GetItemInfo();
    // The product is formed in 64 bits and then capped: a value of 50 for 2 friends gives 100,
    // while 2000000000 for 2 friends gives 2147483647 instead of overflowing.
    item.value = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(item.value) * rewarded, INT32_MAX));
    services_.Grant(std::move(item), userdata::RewardReason::FacebookInvite);
    if (done_) done_->Dispatch();
}

// Without a configuration manager the command does nothing; without a metric it still grants the
// reward but sends no event.
ShareFacebookSuccessCmd::ShareFacebookSuccessCmd(const platform::inject::InjectionBinder& binder)
    : ShareFacebookSuccessCmd(FacebookRewardServices::From(binder), binder.TryGet<OnShareFacebookSuccessSignal>(),
                              binder.TryGet<services::Metric>(), binder.TryGet<config::ConfigManager>()) {}

void ShareFacebookSuccessCmd::Execute() {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto rewards = configManager_ ? configManager_->GetConfig<config::FacebookRewardConfig>() : nullptr;
    if (hero == nullptr || !rewards) return;
    userdata::FacebookRewardData& record = hero->GetFacebookRewardData();
    // Chosen for the share about to be counted, hence the + 1: with 3 counted today, the tier for
    // the 4th applies. The lookup must come before ShareSuccess, which records this share.
    const config::FacebookShareRewardInfo* tier = rewards->GetShareRewardInfo(record.GetToDayShareCount() + 1);
    if (tier == nullptr) return services_.Tooltip(FacebookRewardServices::kLimitKey);
    record.ShareSuccess(services_.nowSeconds ? services_.nowSeconds() : 0);
    services_.Grant(tier->GetItemInfo(), userdata::RewardReason::FacebookShare);
    if (done_) done_->Dispatch();
    try {
        // Just the metric needs a test here: configManager_ cannot be null, since the reward table
        // was read through it above.
        if (!metric_) return;
        metric_->SendSocialShare(services::DefaultSocialData(services::BaseData::OfRunningGame(*hero), *hero,
                                                             configManager_->GetConfig<config::DungeonConfig>()),
                                 services::SharingSource::Link);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

}  // namespace features
