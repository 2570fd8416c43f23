/*
 * Routes the game's questions and reports about live events to the feature that owns each rule.
 * Most calls build or look up that feature's helper through the binder when they are made, so they
 * follow what is bound at that moment. Without a binder those events count as not running and
 * reports to them are dropped. The campaign, flash sale, daily login and remote window calls do
 * not use the binder.
 */
#include "app/standins/StandInLiveEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "app/standins/StandInBinding.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/campaign/CampaignCommands.h"
#include "features/campaign/CampaignUtils.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "services/liveevents/EventSignals.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/EventWindow.h"
#include "features/liveevents/anniversary/FirstAnniversaryQuest.h"
#include "features/liveevents/hub/IEventData.h"
#include "features/liveevents/shop/EventShopUtils.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/notification/Notification.h"
#include "features/shop/packages/FlashSaleEventUtilities.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace app {

void StandInLiveEvents::AddEventDemonToken(int32_t value, userdata::RewardReason reason) {
    // The signal is looked up on each call, so a demon invasion bound after this object still
    // receives its tokens. When none is found the loss is logged with its amount and reason.
    const auto tokens = binder ? binder->TryGet<features::AddEventDemonTokenSignal>() : nullptr;
    if (!tokens) {
        core::DLog::LogError(fmt::format("{0} war token(s) for {1} are lost: the demon invasion is not bound", value,
                                         helpers::EnumToString(reason)));
        return;
    }
    tokens->Dispatch(features::AddDemonTokenParams{value, static_cast<int32_t>(reason)});
}

bool StandInLiveEvents::IsDemonInvasionAvailable() {
    return binder && features::DemonInvasionUtils::Of(*binder).IsEventAvailable();
}

bool StandInLiveEvents::IsEventWarAvailable() { return binder && features::EventWarUtils::Of(*binder).IsEventAvailable(); }

std::optional<std::string> StandInLiveEvents::CurrentWarEventId() {
    // The availability check also covers a null binder, so it must come before the dereference
    // below. An id is returned only while the war is available.
    if (!IsEventWarAvailable()) return std::nullopt;
    return features::EventWarUtils::Of(*binder).GetCurrentEventId();
}

std::optional<std::string> StandInLiveEvents::CurrentInvasionEventId() {
    // As with the war, this check guards the binder dereference and keeps the id of an unavailable
    // invasion from being returned.
    if (!IsDemonInvasionAvailable()) return std::nullopt;
    return features::DemonInvasionUtils::Of(*binder).GetCurrentEventId();
}

void StandInLiveEvents::AddCrystalSpent(userdata::MainCharacterData& hero, int32_t amount) {
    if (binder == nullptr) return;
    // The wrapper lives for this one call over the hero's record; the event's own code decides
    // whether the amount counts.
    features::MoreThanCrystalEventData(hero.GetMoreThanCrystalEventData()).SpendCrystals(features::EventSources::Of(*binder), amount);
}

bool StandInLiveEvents::IsFlashSaleEventOn(userdata::MainCharacterData& hero) {
    // The time is passed in seconds, and the hero is needed because the answer depends on the hero
    // as well as the clock.
    return features::FlashSaleEventUtilities::IsEnableEvent(hero, helpers::TimeUtils::CurrentTimeInSecond());
}

void StandInLiveEvents::EarnSouls(userdata::MainCharacterData& hero, int32_t amount) {
    if (binder == nullptr) return;
    features::MoreThanSoulEventData(hero.GetMoreThanSoulEventData()).EarnSouls(features::EventSources::Of(*binder), amount);
}

namespace {

// Without the switchboard every part is over.
std::shared_ptr<const features::XmasEventUtilities> XmasSwitchboard(const platform::inject::InjectionBinder* binder) {
    return binder ? binder->TryGet<features::XmasEventUtilities>() : nullptr;
}

}  // namespace

bool StandInLiveEvents::IsXmasLoginOver() {
    const auto switchboard = XmasSwitchboard(binder);
    // The question is whether the part is over, so a missing switchboard must answer true. The
    // availability checks answer false in the same case, and both mean that nothing runs.
    return !switchboard || switchboard->IsLoginOver();
}

bool StandInLiveEvents::IsXmasOnlineOver() {
    const auto switchboard = XmasSwitchboard(binder);
    return !switchboard || switchboard->IsOnlineOver();
}

bool StandInLiveEvents::IsXmasWarOver() {
    const auto switchboard = XmasSwitchboard(binder);
    return !switchboard || switchboard->IsWarOver();
}

bool StandInLiveEvents::IsEventLoginAvailable() { return binder != nullptr && features::EventUtilities::EventLogin(*binder); }

bool StandInLiveEvents::IsDoublePackageValueEventOn() {
    return binder != nullptr && features::EventUtilities::DoublePackageValueEvent(*binder);
}

bool StandInLiveEvents::IsAnniversaryLoginEventOn() {
    return binder != nullptr && features::EventUtilities::AnniversaryLogin(*binder);
}

bool StandInLiveEvents::StoreTodayAnniversaryQuests(userdata::MainCharacterData& hero) {
    // Outside the event the hero's quest record is left untouched, and false tells the caller that
    // no update was made.
    if (binder == nullptr || !features::EventUtilities::AnniversaryQuest(*binder)) return false;
    features::FirstAnniversaryQuestRecord::UpdateListQuest(
        hero.GetFirstAnniversaryQuestData(), features::FirstAnniversaryQuestChain::GenerateQuestInfos(features::EventSources::Of(*binder)));
    return true;
}

bool StandInLiveEvents::IsAnniversaryQuestEventOn() {
    return binder != nullptr && features::EventUtilities::AnniversaryQuest(*binder);
}

bool StandInLiveEvents::IsEventShopAvailable() {
    return binder != nullptr && features::EventShopUtils::Of(*binder).IsEventAvailable();
}

void StandInLiveEvents::CampaignCheckIn() { campaign::CampaignCheckIn(); }

void StandInLiveEvents::CampaignLevel(int32_t level) { campaign::CampaignLevel(level); }

void StandInLiveEvents::SetDisableNotification(bool isDisabled) {
    // The flag is inverted relative to the log text: true means notifications are off. The line is
    // written even when no notification service exists to receive the change.
    core::DLog::Log(isDisabled ? "Local notifications: off" : "Local notifications: on");
    if (const auto notification = core::Service::Get<features::Notification>()) notification->SetDisable(isDisabled);
}

bool StandInLiveEvents::IsCampaignFeatureEnabled() { return campaign::CampaignUtils::IsFeatureEnabled(); }

bool StandInLiveEvents::IsCampaignEventEnd() { return campaign::IsCurrentCampaignEnded(); }

bool StandInLiveEvents::IsEventWindowOpen(const std::string& remoteKey) {
    const std::string text = remote ? remote->GetValue(remoteKey).StringValue() : std::string();
    // Text that yields no window counts as closed, so a bad remote value cannot open an event.
    const std::optional<features::EventWindow> window = features::ParseEventWindow(text);
    // The window is parsed and compared with the current time on every call, so a changed remote
    // value takes effect at the next question.
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

bool StandInLiveEvents::TodayCanClaimDailyLogin(userdata::MainCharacterData& hero) {
    userdata::DailyLoginData* login = hero.GetDailyLoginData();
    // A hero without a login record has nothing to claim.
    if (login == nullptr) return false;
    try {
        // The remote configuration is passed as a plain pointer and may be null here, since the
        // constructor accepts a null one.
        return dailylogin::DailyLoginUtils::TodayCanClaimReward(dailylogin::DailyLoginUtils::Now(remote.get()), *login);
    } catch (const std::exception& failure) {
        // A failure in the login rule is logged and read as nothing to claim, so a standard
        // exception does not reach the caller that only wants to know about a badge.
        core::DLog::LogError(fmt::format("The daily login's badge: {0}", failure.what()));
        return false;
    }
}

void BindStandInLiveEvents(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfAbsent<ui::LiveEventsPort>(binder, bound,
                                     std::make_shared<StandInLiveEvents>(binder.TryGet<platform::cloud::RemoteConfig>(), &binder));
}

}  // namespace app
