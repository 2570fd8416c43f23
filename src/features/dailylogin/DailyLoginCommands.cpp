/*
 * Carries out the three claims of the login screens: a calendar day, a calendar day's bonus and a
 * video row. Each one finds the hero, checks that the claim is still open, records it, grants the
 * items, dispatches its success signal and requests a save. The calendar day is granted at once.
 * The other two cost a video point, so their work sits in a callback given to the payment signal,
 * which repeats the checks because the hero's data may have changed in between.
 */
#include "features/dailylogin/DailyLoginCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>

#include "core/DLog.h"
#include "core/Errors.h"
#include "core/Service.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/dailylogin/DailyLoginSheet.h"
#include "features/dailylogin/DailyLoginSignals.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "features/dailylogin/DailyRewardRows.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/MarketingMetricManager.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/ShopRecords.h"

namespace dailylogin {

namespace {

constexpr int32_t kVideoPrice = 1;

userdata::MainCharacterData* ClaimingHero(const DailyLoginServices& services, const char* what) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) core::DLog::LogError(fmt::format("No hero to claim the {0} for", what));
    return hero;
}

// The result points into the sheet's own list, so it holds only as long as that list is unchanged.
// If two gifts share a day, the first one wins.
const userdata::DailyLoginGift* GiftOfDay(const userdata::DailyLoginData& sheet, int32_t day) {
    const auto found = std::find_if(sheet.rewards.begin(), sheet.rewards.end(),
                                    [day](const userdata::DailyLoginGift& gift) { return gift.day == day; });
    return found == sheet.rewards.end() ? nullptr : &*found;
}

void GrantItems(const DailyLoginServices& services, std::vector<std::shared_ptr<const userdata::ItemInfo>> items,
                dungeon::SoulChangeSources source, userdata::RewardReason reason) {
    // An empty list sends no reward signal, yet the caller still goes on to its success signal and
    // its save.
    if (items.empty()) return;
    services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(source), reason));
}

void GrantGift(const DailyLoginServices& services, const userdata::DailyLoginGift& gift, userdata::RewardReason reason) {
    // The saved gift is copied into a config row because the conversion to an item is a method of
    // that row type.
    const config::DailyLoginGift row{gift.day, gift.rewardType, gift.configId, gift.quantity};
    GrantItems(services, {std::make_shared<userdata::ItemInfo>(row.ParseToItemInfo())}, dungeon::SoulChangeSources::DailyLogin,
               reason);
}

void RequestSave(const DailyLoginServices& services) {
    if (services.save) services.save();
}

// Analytics never stop a claim.
template <class Send>
void SendLoginAnalytics(const char* what, Send&& send) {
    try {
        send();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The daily login {0} analytics failed: {1}", what, core::DescribeException(failure)));
    }
}

int32_t ClaimedDaysOfAllSheets(userdata::MainCharacterData& hero) {
    // The sum runs in 64 bits and is capped at INT32_MAX before the cast, so a huge total cannot
    // wrap to a negative count.
    int64_t total = 0;
    for (const auto& [key, sheet] : hero.GetDailyLoginDatas()) total += GetTotalDayClaimed(sheet);
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void SendClaimAnalytics(const DailyLoginServices& services, userdata::MainCharacterData& hero, int32_t day, int32_t eventId,
                        const std::string& itemType) {
    if (!services.metric) return;
    // Days are sent counted from zero: day 1 goes out as 0. The two sends are guarded separately,
    // so a failure in this one does not hold back the marketing one.
    SendLoginAnalytics("core loop", [&] { services.metric->SendCoreloopReceivedDailyLogin(hero, day - 1, eventId, itemType); });
    SendLoginAnalytics("marketing", [&] {
        if (!services.thresholds) return;
        const int32_t claimed = ClaimedDaysOfAllSheets(hero);
        // The match is exact, not "at least": with a threshold of 7, a total of 7 sends the event
        // and a total of 8 does not.
        if (claimed == services.thresholds->GetIntParameter(services::MarketingMetricType::Daily_Login_Claimed))
            services.metric->SendMarketingDailyLoginClaimed(services::BaseData::OfRunningGame(hero), claimed);
    });
}

}  // namespace

DailyLoginServices DailyLoginServices::Of(const platform::inject::InjectionBinder& binder) {
    DailyLoginServices services;
    services.heroes = binder.TryGet<dungeon::HeroInventory>();
    // The reward signal is fetched with Get, unlike the optional entries around it, because
    // GrantItems dispatches it without a null check.
    services.addReward = binder.Get<app::AddRewardFromItemInfoSignal>();
    services.pay = binder.TryGet<features::CheckAndConsumeResourcesToPurchaseSignal>();
    services.remote = binder.TryGet<platform::cloud::RemoteConfig>();
    services.metric = binder.TryGet<services::Metric>();
    services.thresholds = core::Service::Get<services::MarketingMetricManager>();
    services.onClaimed = binder.TryGet<OnClaimDailyLoginRewardSuccessSignal>();
    services.onBonusClaimed = binder.TryGet<OnClaimDailyLoginBonusRewardSuccessSignal>();
    services.onVideoRowClaimed = binder.TryGet<OnClaimDailyRewardSuccessSignal>();
    // The save controller is looked up at each save, not captured, so these services do not keep
    // it alive and a save without one does nothing.
    services.save = [] {
        if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
    };
    return services;
}

ClaimDailyLoginRewardCmd::ClaimDailyLoginRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimDailyLoginRewardCmd(DailyLoginServices::Of(binder)) {}

void ClaimDailyLoginRewardCmd::Execute(int32_t day) {
    userdata::MainCharacterData* hero = ClaimingHero(services, "daily login");
    if (hero == nullptr) return;
    userdata::DailyLoginData* sheet = hero->GetDailyLoginData();
    const userdata::DailyLoginGift* gift = sheet ? GiftOfDay(*sheet, day) : nullptr;
    if (gift == nullptr) {
        core::DLog::LogError(fmt::format("The daily login sheet has no gift for day {0}", day));
        return;
    }
    // This check is what stops a second grant when the same day is asked for twice, for example by
    // a double tap.
    if (IsClaimedReward(*sheet, day)) {
        core::DLog::LogError(fmt::format("Day {0} of the daily login is already claimed", day));
        return;
    }
    // Copied because the gift points into the sheet, which is about to be modified; the grant
    // below then does not depend on that pointer.
    const userdata::DailyLoginGift granted = *gift;
    SendClaimAnalytics(services, *hero, day, sheet->eventId, granted.rewardType);
    // The day is marked before the grant, so anything that reacts to the reward already sees it as
    // claimed. The success signal follows both steps, and the save comes last to include them.
    ClaimReward(*sheet, day, helpers::TimeUtils::CurrentTimeInSecond());
    GrantGift(services, granted, userdata::RewardReason::DailyLogin);
    if (services.onClaimed) services.onClaimed->Dispatch();
    RequestSave(services);
    core::DLog::Log("ClaimDailyLoginRewardCmd");
}

ClaimDailyLoginBonusRewardCmd::ClaimDailyLoginBonusRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimDailyLoginBonusRewardCmd(DailyLoginServices::Of(binder)) {}

void ClaimDailyLoginBonusRewardCmd::Execute(int32_t asked) {
    // A day past the end of the sheet is taken as the last day: kSheetDays + 1 becomes kSheetDays.
    // Values below 1 are not raised and have to pass the gift lookup like any other day.
    const int32_t day = std::min(asked, kSheetDays);
    userdata::MainCharacterData* hero = ClaimingHero(services, "daily login bonus");
    if (hero == nullptr) return;
    userdata::DailyLoginData* sheet = hero->GetDailyLoginData();
    if (sheet == nullptr || GiftOfDay(*sheet, day) == nullptr) {
        core::DLog::LogError(fmt::format("The daily login sheet has no bonus for day {0}", day));
        return;
    }
    if (IsClaimedBonusReward(*sheet, day)) {
        core::DLog::LogError(fmt::format("The bonus of day {0} of the daily login is already claimed", day));
        return;
    }
    if (!services.pay) {
        core::DLog::LogError("The daily login bonus cannot be paid: nothing takes video points");
        return;
    }
    // The callback may run after Execute has returned, so it holds a shared pointer that keeps the
    // command and its services alive. This requires the command to be owned by a shared_ptr, or
    // shared_from_this throws.
    const auto self = std::static_pointer_cast<ClaimDailyLoginBonusRewardCmd>(shared_from_this());
    const int32_t eventId = sheet->eventId;
    // Only the day and the event id are captured, never the hero or sheet pointers, which could be
    // stale by the time the payment calls back. The id tells whether the sheet found then is still
    // the one the player asked about.
    services.pay->Dispatch(config::Currency::VideoPoint, kVideoPrice, [self, day, eventId] {
        const DailyLoginServices& paid = self->services;
        userdata::MainCharacterData* payer = ClaimingHero(paid, "daily login bonus");
        userdata::DailyLoginData* current = payer ? payer->GetDailyLoginData() : nullptr;
        // The sheet may have been replaced while the video played.
        if (current == nullptr || current->eventId != eventId || IsClaimedBonusReward(*current, day)) return;
        const userdata::DailyLoginGift* gift = GiftOfDay(*current, day);
        if (gift == nullptr) return;
        // The gift still points into the sheet here, so it is granted before the sheet is passed
        // on to be marked.
        GrantGift(paid, *gift, userdata::RewardReason::DailyLoginBonusReward);
        ClaimBonusReward(*current, day);
        if (paid.onBonusClaimed) paid.onBonusClaimed->Dispatch();
        RequestSave(paid);
    }, helpers::Reason::ReceivedDailyLogin);
}

ClaimDailyRewardCmd::ClaimDailyRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimDailyRewardCmd(DailyLoginServices::Of(binder)) {}

void ClaimDailyRewardCmd::Execute(int32_t watchAdsIndex, std::vector<config::DailyRewardInfo> dailyRewardInfo) {
    userdata::MainCharacterData* hero = ClaimingHero(services, "daily reward");
    if (hero == nullptr) return;
    // Refuses a closed row before any payment is asked for, so the player is not charged for it.
    if (!IsRowOpenToday(hero->GetFreeEquipmentData(), watchAdsIndex, helpers::TimeUtils::CurrentTimeInSecond())) {
        core::DLog::LogError(fmt::format("The daily reward row {0} cannot be claimed now", watchAdsIndex));
        return;
    }
    if (!services.pay) {
        core::DLog::LogError("The daily reward cannot be paid: nothing takes video points");
        return;
    }
    const auto self = std::static_pointer_cast<ClaimDailyRewardCmd>(shared_from_this());
    // The reward list is moved into the callback, so the items granted are those the caller passed
    // in, not ones read again after the payment.
    services.pay->Dispatch(config::Currency::VideoPoint, kVideoPrice, [self, watchAdsIndex, infos = std::move(dailyRewardInfo)] {
        const DailyLoginServices& paid = self->services;
        userdata::MainCharacterData* payer = ClaimingHero(paid, "daily reward");
        if (payer == nullptr) return;
        userdata::FreeEquipmentData& times = payer->GetFreeEquipmentData();
        // Another claim of the row may have landed while the video played.
        if (!IsRowOpenToday(times, watchAdsIndex, helpers::TimeUtils::CurrentTimeInSecond())) return;
        // Rows are numbered from 1 and each keeps its own claim time; a further row would need its
        // own line here. The time is recorded before the items are granted, so the row no longer
        // counts as unclaimed while the reward is handled.
        if (watchAdsIndex == 1) times.ClaimFirstAds();
        if (watchAdsIndex == 2) times.ClaimSecondAds();
        if (watchAdsIndex == 3) times.ClaimThirdAds();
        std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
        for (const config::DailyRewardInfo& info : infos) items.push_back(std::make_shared<userdata::ItemInfo>(info.ParseToItemInfo()));
        // All the row's items go out in a single reward signal, not one signal per item.
        GrantItems(paid, std::move(items), dungeon::SoulChangeSources::DailyReward, userdata::RewardReason::DailyReward);
        if (paid.onVideoRowClaimed) paid.onVideoRowClaimed->Dispatch();
        RequestSave(paid);
    }, helpers::Reason::ReceivedDailyReward);
}

}  // namespace dailylogin
