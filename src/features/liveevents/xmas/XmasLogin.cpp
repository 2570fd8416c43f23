/*
 * Runs the Christmas login calendar, from the popup's data to the claim of a day, and binds the
 * signals, commands and popups of the login, war and online parts. A claim travels from the
 * popup's day logic through ClaimXmasLoginRewardSignal to the command, which checks the day, marks
 * it in the hero's record, grants the reward and dispatches the success signal. Rewards are chosen
 * by the level stored in the record, not by the hero's present level. The switchboard bound here
 * is what the claim and the badge consult.
 */
#include "features/liveevents/xmas/XmasLogin.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <utility>

#include "av/localization/LocalizedFormat.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/XmasEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/liveevents/calendar/CalendarReward.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasLoginRecord.h"
#include "features/liveevents/xmas/XmasLoginSignals.h"
#include "features/liveevents/xmas/XmasOnline.h"
#include "features/liveevents/xmas/XmasWar.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"
#include "services/analytics/Metric.h"
#include "services/rewards/AddRewardParameter.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "ui/badges/BadgeComponents.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Returns a lookup, not the record itself: the current hero is asked for at each call, so a popup
// that stays open follows a change of hero. The result points into the hero's data and is null
// without a hero, so fetch it again for each use and do not store it.
std::function<userdata::XmasLoginData*()> XmasLoginRecordOf(const platform::inject::InjectionBinder& binder) {
    return [heroes = binder.TryGet<dungeon::HeroInventory>()]() -> userdata::XmasLoginData* {
        userdata::MainCharacterData* hero = heroes ? heroes->GetMainCharacterData() : nullptr;
        return hero ? &hero->GetXmasLoginData() : nullptr;
    };
}

// Never returns null: without a binding it makes a switchboard with the release answers. The claim
// command and the badge rely on this when they dereference it unchecked.
std::shared_ptr<const XmasEventUtilities> SwitchboardOf(const platform::inject::InjectionBinder& binder) {
    if (auto bound = binder.TryGet<XmasEventUtilities>()) return bound;
    return std::make_shared<const XmasEventUtilities>();
}

// The rows of the bracket of the level the record was started at, and that
// bracket's level.
std::vector<config::LoginRewardInfo> BracketRows(const platform::inject::InjectionBinder& binder, int32_t& bracket) {
    // Set before the early return, so that a caller reading the bracket without a table or a hero
    // gets 0 and not a leftover value.
    bracket = 0;
    const auto table = XmasEventUtilities::Config(EventSources::Of(binder));
    const userdata::XmasLoginData* data = XmasLoginRecordOf(binder)();
    if (!table || data == nullptr) return {};
    return table->GetLoginRewards(data->activatedLv, bracket);
}

}  // namespace

XmasLoginServices XmasLoginServices::Of(const platform::inject::InjectionBinder& binder) {
    return XmasLoginServices{SwitchboardOf(binder), binder.TryGet<dungeon::HeroInventory>(),
                             binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                             binder.TryGet<OnClaimXmasLoginRewardSuccessSignal>(), binder.TryGet<services::Metric>(),
                             EventSources::Of(binder)};
}

// Grants without checking whether the day is claimable and without marking it as claimed; both are
// left to the caller. Returns false, granting nothing, when the table has no row for the day at
// the record's level.
bool XmasLoginServices::GrantDay(const userdata::XmasLoginData& data, int32_t day) const {
    const auto table = XmasEventUtilities::Config(sources);
    const config::LoginRewardInfo* row = table ? table->GetLoginReward(day, data.activatedLv) : nullptr;
    if (row == nullptr) return false;
    GrantCalendarDay(addReward.get(), *row, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::XmasLogin),
                     userdata::RewardReason::XmasLogin);
    return true;
}

ClaimXmasLoginRewardCmd::ClaimXmasLoginRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimXmasLoginRewardCmd(XmasLoginServices::Of(binder)) {}

// The order matters: the checks come first and change nothing, then the record is marked, the
// reward granted, the success signal sent, and the analytics reported last.
void ClaimXmasLoginRewardCmd::Execute(int32_t day) {
    userdata::MainCharacterData* hero = services.heroes ? services.heroes->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("No hero to claim the Christmas calendar's day for");
        return;
    }
    userdata::XmasLoginData& data = hero->GetXmasLoginData();
    if (!XmasLoginRecord::IsClaimable(data, day, *services.switchboard)) {
        core::DLog::LogError(fmt::format("Day {0} of the Christmas calendar cannot be claimed now", day));
        return;
    }
    const auto table = XmasEventUtilities::Config(services.sources);
    // Looked up ahead of the claim, so that a day without a reward is refused before it can be
    // marked as claimed. GrantDay repeats the same lookup, which is why its result is not examined
    // below.
    if (table == nullptr || table->GetLoginReward(day, data.activatedLv) == nullptr) {
        core::DLog::LogError(fmt::format("The Christmas calendar has no reward for day {0}", day));
        return;
    }
    // Marked before the grant and the signal, so whatever they set off already reads a record
    // holding this claim.
    XmasLoginRecord::ClaimReward(data, day, helpers::TimeUtils::CurrentTimeInSecond());
    services.GrantDay(data, day);
    if (services.onClaimed) services.onClaimed->Dispatch();
    const auto end = XmasEventUtilities::GetLoginEndTime(services.sources);
    // Measured from the record's timeGenerate, not from the present time. Without a readable
    // period end it is 0, and so is the number of days.
    const int64_t secondsLeft = end ? end->SecondsSince1970() - int64_t{data.timeGenerate} : 0;
    // The division is done in floating point so that a started day counts as a whole one: 86400
    // seconds give 1, 90000 give 2. Past the end, -3600 rounds up to 0 and -90000 to -1.
    const auto daysLeft = static_cast<int32_t>(std::ceil(static_cast<double>(secondsLeft) / 86400.0));
    core::DLog::Log(fmt::format("ClaimXmasLoginReward Mile:{0}", day));
    // The player already has the reward at this point, so a failure in the level lookup or the
    // report is logged and leaves the claim standing. Without the hero table the level is reported
    // as 0.
    try {
        const auto heroes =
            services.sources.configs ? services.sources.configs->GetConfig<config::HeroConfig>() : nullptr;
        const int32_t level = heroes ? config::SkillDataUtils::GetCharacterLevel(*hero, *heroes) : 0;
        if (services.metric) services.metric->SendFeatureXmasLogin(services::MetricName::FeatureXmasLogin, level, day, daysLeft);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The Christmas calendar's claim was not reported: {0}", failure.what()));
    }
}

std::optional<int> XmasLoginPopup::OpeningEffect() const {
    return static_cast<int>(skills::EffectPathIndex::XmasLoginFx);
}

// Comes from the table alone, so it can be above 0 while Rows is empty for want of a hero.
int32_t XmasLoginPopup::DayCount(const platform::inject::InjectionBinder& binder) const {
    const auto table = XmasEventUtilities::Config(EventSources::Of(binder));
    return table ? table->GetLoginRewardCount() : 0;
}

// Gives the day logic two separate paths: claim sends the signal, whose command checks and marks
// the day, while grant pays the reward directly and leaves the record as it is. The lambdas hold
// their own copies of the services and the record lookup, so they do not depend on the binder
// reference after this returns.
std::unique_ptr<ILoginDayLogic> XmasLoginPopup::MakeDayLogic(const platform::inject::InjectionBinder& binder) const {
    const XmasLoginServices services = XmasLoginServices::Of(binder);
    const auto record = XmasLoginRecordOf(binder);
    auto claim = [signal = binder.TryGet<ClaimXmasLoginRewardSignal>()](int32_t day) {
        if (signal) signal->Dispatch(day);
    };
    auto grant = [services, record](int32_t day) {
        if (const userdata::XmasLoginData* data = record()) services.GrantDay(*data, day);
    };
    return std::make_unique<XmasLoginDayLogic>(services.switchboard, record, std::move(claim), std::move(grant));
}

std::string XmasLoginPopup::Title(const platform::inject::InjectionBinder& binder) const {
    int32_t bracket = 0;
    // Called for the bracket it writes; the rows are dropped. The title shows that bracket, or 0
    // without a table or a hero.
    BracketRows(binder, bracket);
    return av::LocalizedFormat("XMAS_LOGIN_TITLE", bracket);
}

std::vector<config::LoginRewardInfo> XmasLoginPopup::Rows(const platform::inject::InjectionBinder& binder) const {
    int32_t bracket = 0;
    return BracketRows(binder, bracket);
}

std::optional<helpers::DateTime> XmasLoginPopup::PeriodEnd(const platform::inject::InjectionBinder& binder) const {
    return XmasEventUtilities::GetLoginEndTime(EventSources::Of(binder));
}

// Asks the switchboard alone, not the hero's record, so with the release answers the badge stays
// off. It is also off without a binder.
bool MainSceneXmasLoginNotify::IsNotify() {
    const platform::inject::InjectionBinder* binder = Binder();
    return binder != nullptr && SwitchboardOf(*binder)->IsLoginClaimable();
}

void XmasBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                    platform::inject::CommandBinder& commandBinder,
                                    platform::inject::MediationBinder& mediationBinder) {
    // Bound as one ready-made value, so SwitchboardOf finds this object and does not fall back to
    // making its own.
    injectionBinder.Bind<XmasEventUtilities>().ToValue(std::make_shared<XmasEventUtilities>());
    // The success signals are shared, so the instance a claim command dispatches is the one its
    // listeners hold.
    platform::inject::BindSharedSingletons<OnClaimXmasLoginRewardSuccessSignal, OnClaimXmasWarMilestoneSuccessSignal,
                                           OnClaimXmasOnlineRewardSuccessSignal>(injectionBinder);
    commandBinder.Bind<::ui::ShowXmasLoginPopupSignal>().To<ShowXmasLoginPopupCmd>();
    commandBinder.Bind<ClaimXmasLoginRewardSignal>().To<ClaimXmasLoginRewardCmd>();
    commandBinder.Bind<CheckClaimXmasOnlineSignal>().To<CheckClaimXmasOnlineCmd>();
    commandBinder.Bind<ValidateXmasOnlineTimeSignal>().To<ValidateXmasOnlineTimeCmd>();
    commandBinder.Bind<UpdateXmasWarQuestProgressSignal>().To<UpdateXmasWarQuestProgressCmd>();
    commandBinder.Bind<ClaimXmasWarMilestoneSignal>().To<ClaimXmasWarMilestoneCmd>();
    commandBinder.Bind<::ui::ShowXmasWarPopupSignal>().To<ShowXmasWarPopupCmd>();
    commandBinder.Bind<::ui::ShowXmasOnlinePopupSignal>().To<ShowXmasOnlinePopupCmd>();
    mediationBinder.Bind<XmasLoginPopup, XmasLoginPopupMediator>();
    mediationBinder.Bind<XmasWarPopup, XmasWarPopupMediator>();
    mediationBinder.Bind<XmasOnlinePopup, XmasOnlinePopupMediator>();
}

// Covers the login calendar's popup, day view and badge; the war and online popups are bound to
// mediators above but are not registered here.
void RegisterXmasLoginComponents(platform::engine::ComponentRegistry& registry) {
    using platform::engine::ComponentFields;
    using platform::engine::SceneObject;
    registry.Register("XmasLoginPopup", [](SceneObject& object, const ComponentFields& fields) {
        LoginCalendarPopup::Link(object.AddComponent<XmasLoginPopup>(), fields);
    });
    registry.Register("FirstAnniversaryLoginDayView", [](SceneObject& object, const ComponentFields& fields) {
        FirstAnniversaryLoginDayView::Link(object.AddComponent<FirstAnniversaryLoginDayView>(), fields);
    });
    ui::RegisterBadge<MainSceneXmasLoginNotify>(registry, "MainSceneXmasLoginNotify");
}

}  // namespace features
