/*
 * Claims days of the anniversary login calendar and feeds its popup and button mark. A tap on a
 * day card dispatches the claim signal, while the hero's record and the event table are looked up
 * afresh through the binder. The claim command checks everything first, then marks the day in the
 * record, grants the reward, announces success and reports the claim, in that order. Rewards, rows
 * and title are chosen by the level stored in the record, not by the hero's present level.
 */
#include "features/liveevents/anniversary/FirstAnniversaryLogin.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "av/localization/LocalizedFormat.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/liveevents/calendar/CalendarReward.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/json/JsonOperations.h"
#include "services/analytics/Metric.h"
#include "services/analytics/features/FeatureEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The returned function keeps the hero inventory alive but looks the hero up at each call, so it
// follows a change of hero and needs no binder later. It yields null without an inventory or a
// hero, and callers must check for that.
std::function<userdata::FirstAnniversaryLoginData*()> AnniversaryLoginRecordOf(const platform::inject::InjectionBinder& binder) {
    return [heroes = binder.TryGet<dungeon::HeroInventory>()]() -> userdata::FirstAnniversaryLoginData* {
        userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
        return hero ? &hero->GetFirstAnniversaryLoginData() : nullptr;
    };
}

// The rows of the bracket of the level the record was started at, and that
// bracket's level.
std::vector<config::LoginRewardInfo> AnniversaryBracketRows(const platform::inject::InjectionBinder& binder, int32_t& bracket) {
    // Set before the early return, so a missing table or record leaves the caller with bracket 0
    // and no rows. Otherwise GetLoginRewards receives the variable to fill in.
    bracket = 0;
    const auto table = FirstAnniversaryEventUtilities::Config(EventSources::Of(binder));
    const userdata::FirstAnniversaryLoginData* data = AnniversaryLoginRecordOf(binder)();
    if (!table || data == nullptr) return {};
    return table->GetLoginRewards(data->activatedLv, bracket);
}

}  // namespace

// Services that are not bound stay null here and are tested where they are used. The switchboard
// is the exception: it falls back to the release answers, so the claim dereferences it without a
// test.
FirstAnniversaryLoginServices FirstAnniversaryLoginServices::Of(const platform::inject::InjectionBinder& binder) {
    return FirstAnniversaryLoginServices{FirstAnniversaryEventUtilities::Of(binder), binder.TryGet<dungeon::HeroInventory>(),
                                         binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                                         binder.TryGet<OnClaimFirstAnniversaryLoginRewardSuccessSignal>(),
                                         binder.TryGet<services::Metric>(), EventSources::Of(binder)};
}

bool FirstAnniversaryLoginServices::GrantDay(const userdata::FirstAnniversaryLoginData& data, int32_t day) const {
    const auto table = FirstAnniversaryEventUtilities::Config(sources);
    // The row is looked up with the level stored in the record. A calendar started at level 5 is
    // still read with 5 after the hero reaches level 20, so its rewards do not change halfway.
    const config::LoginRewardInfo* row = table ? table->GetLoginReward(day, data.activatedLv) : nullptr;
    if (row == nullptr) return false;
    GrantCalendarDay(addReward.get(), *row,
                     dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::FirstAnniversaryLogin),
                     userdata::RewardReason::FirstAnniversaryLogin);
    // True means that a row was found and handed on. The result does not tell whether a reward
    // signal was bound.
    return true;
}

ClaimFirstAnniversaryLoginRewardCmd::ClaimFirstAnniversaryLoginRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimFirstAnniversaryLoginRewardCmd(FirstAnniversaryLoginServices::Of(binder)) {}

// Each check returns before the record is touched, so a refused claim leaves it as it was. Keep
// new checks above the ClaimReward call.
void ClaimFirstAnniversaryLoginRewardCmd::Execute(int32_t day) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("No hero to claim the anniversary calendar's day for");
        return;
    }
    userdata::FirstAnniversaryLoginData& data = hero->GetFirstAnniversaryLoginData();
    if (!FirstAnniversaryLoginRecord::IsClaimable(data, day, *services.switchboard)) {
        core::DLog::LogError(fmt::format("Day {0} of the anniversary calendar cannot be claimed now", day));
        return;
    }
    // The reward row is checked before the day is marked. Marking first would use up the day even
    // when the table has nothing to give for it.
    const auto table = FirstAnniversaryEventUtilities::Config(services.sources);
    if (table == nullptr || table->GetLoginReward(day, data.activatedLv) == nullptr) {
        core::DLog::LogError(fmt::format("The anniversary calendar has no reward for day {0}", day));
        return;
    }
    FirstAnniversaryLoginRecord::ClaimReward(data, day, helpers::TimeUtils::CurrentTimeInSecond());
    // The day is already marked claimed at this point. An exception from writing the JSON is
    // caught here so that the grant below still happens.
    try {
        core::DLog::Log(platform::json::JsonSerializationOperation<userdata::FirstAnniversaryLoginData>(data, true).Act());
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The anniversary calendar's record cannot be written: {0}", failure.what()));
    }
    services.GrantDay(data, day);
    // Listeners run after the record is marked and the grant is requested, so a redraw started by
    // this signal reads the day as claimed.
    if (services.onClaimed) services.onClaimed->Dispatch();
    core::DLog::Log(fmt::format("ClaimFirstAnniversaryLoginReward Day:{0}, ContinousDayCount:{1}", day, data.continousDayCount));
    // Reporting comes last and its exceptions end here: the day stays claimed and granted whether
    // or not the metric goes out. The level sent is the hero's current one, or 0 without the hero
    // table, and not the level that picked the reward.
    try {
        const services::MetricName name = services::Anniversary::GetMetricNameForAnniversaryLoginOfDay(day);
        const auto heroes = services.sources.configs ? services.sources.configs->GetConfig<config::HeroConfig>() : nullptr;
        const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
        if (services.metric) services.metric->SendFeatureAnni(name, level, data.continousDayCount);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The anniversary calendar's claim was not reported: {0}", failure.what()));
    }
}

LoginCalendarPopup::TimeTexts FirstAnniversaryLoginPopup::TimeKeys() const {
    return {"FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_END", "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_SHORT",
            "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_LONG"};
}

int32_t FirstAnniversaryLoginPopup::DayCount(const platform::inject::InjectionBinder& binder) const {
    const auto table = FirstAnniversaryEventUtilities::Config(EventSources::Of(binder));
    return table ? table->GetLoginRewardCount() : 0;
}

// The card gets two separate paths. The claim goes through the signal to the command with all its
// checks, while the grant only hands out the row's reward and leaves the record unmarked. Both
// lambdas own copies of what they use, so they stay usable after this call's binder reference is
// gone.
std::unique_ptr<ILoginDayLogic> FirstAnniversaryLoginPopup::MakeDayLogic(const platform::inject::InjectionBinder& binder) const {
    const FirstAnniversaryLoginServices services = FirstAnniversaryLoginServices::Of(binder);
    const auto record = AnniversaryLoginRecordOf(binder);
    auto claim = [signal = binder.TryGet<ClaimFirstAnniversaryLoginRewardSignal>()](int32_t day) {
        if (signal) signal->Dispatch(day);
    };
    auto grant = [services, record](int32_t day) {
        if (const userdata::FirstAnniversaryLoginData* data = record()) services.GrantDay(*data, day);
    };
    return std::make_unique<FirstAnniversaryLoginDayLogic>(services.switchboard, record, std::move(claim), std::move(grant));
}

// Only the bracket's level is wanted here, so the returned rows are dropped. Without a table or a
// record the title is formatted with 0.
std::string FirstAnniversaryLoginPopup::Title(const platform::inject::InjectionBinder& binder) const {
    int32_t bracket = 0;
    AnniversaryBracketRows(binder, bracket);
    return av::LocalizedFormat("FIRST_ANNIVERSARY_LOGIN_TITLE", bracket);
}

std::vector<config::LoginRewardInfo> FirstAnniversaryLoginPopup::Rows(const platform::inject::InjectionBinder& binder) const {
    int32_t bracket = 0;
    return AnniversaryBracketRows(binder, bracket);
}

std::optional<helpers::DateTime> FirstAnniversaryLoginPopup::PeriodEnd(const platform::inject::InjectionBinder& binder) const {
    return FirstAnniversaryEventUtilities::GetLoginEndTime(EventSources::Of(binder));
}

// The mark depends on the switchboard alone; the hero's record is not consulted. With the release
// answers it stays off, and it is also off while there is no binder.
bool MainSceneFirstAnniversaryLoginNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder != nullptr && FirstAnniversaryEventUtilities::Of(*binder)->IsLoginClaimable();
}

}  // namespace features
