/*
 * Runs the daily reset over the account's heroes and works out when the weekly package reset is
 * due. Execute calls ResetHero for each hero, which goes through the shop, arena, event, raid and
 * tower ports and ends early if one throws. ResetBoughtPackages is one of those steps and uses
 * ParseWeekday and NextWeeklyReset to decide whether the purchase counts are cleared. The save is
 * requested once, after the last hero, even when some resets stopped part-way.
 */
#include "app/daily/OnThroughNewDayCmd.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <string>

#include "app/currency/CurrentAccount.h"
#include "app/ports/RaidPort.h"
#include "config/liveops/KeyConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "features/liveevents/anniversary/FirstAnniversarySignals.h"
#include "features/liveevents/xmas/XmasOnlineSignals.h"
#include "features/tower/TowerPort.h"
#include "helpers/TimeUtils.h"
#include "platform/TextCase.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/PlayState.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/ArenaPort.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/ports/ShopPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app {

namespace {

constexpr int64_t kDay = 86400;

// Day 0 gives 4, Thursday; second 259200 is day 3, and (3 + 4) % 7 gives 0, Sunday.
int32_t WeekdayOf(int64_t seconds) {
    int64_t days = seconds / kDay;
    // Division rounds toward zero, so a moment before 1970 would land a day late: second -1 gives
    // day 0 with remainder -1, corrected to day -1, a Wednesday.
    if (seconds % kDay < 0) --days;
    // 1970-01-01 was a Thursday.
    return static_cast<int32_t>(((days + 4) % 7 + 7) % 7);
}

}  // namespace

// Starts at one day ahead, so a reset made on the wanted weekday is next due a full week later.
// From second 0, a Thursday, weekday 6 matches at day 2 and gives 172800.
int64_t NextWeeklyReset(int64_t lastReset, int32_t weekday) {
    for (int64_t day = 1; day <= 7; ++day)
        if (WeekdayOf(lastReset + day * kDay) == weekday) return lastReset + day * kDay;
    // Reached only when `weekday` lies outside 0 to 6, since seven days in a row cover every
    // weekday.
    return lastReset + 7 * kDay;
}

std::optional<int32_t> ParseWeekday(std::string_view dayName) {
    // The index is the weekday's number, so the order must agree with WeekdayOf: Sunday first, as
    // 0.
    static constexpr std::array<std::string_view, 7> names{"sunday",   "monday", "tuesday", "wednesday",
                                                           "thursday", "friday", "saturday"};
    const std::string lower = platform::LowerCaseText(dayName);
    for (std::size_t day = 0; day < names.size(); ++day)
        if (lower == names[day]) return static_cast<int32_t>(day);
    return std::nullopt;
}

OnThroughNewDayCmd::OnThroughNewDayCmd(const platform::inject::InjectionBinder& binder)
    : shop(binder.Get<ui::ShopPort>()),
      arena(binder.Get<ui::ArenaPort>()),
      events(binder.Get<ui::LiveEventsPort>()),
      raid(binder.Get<RaidPort>()),
      tower(binder.Get<features::TowerPort>()),
      analytics(binder.Get<ui::AnalyticsPort>()), updateAnniversaryQuests(binder.TryGet<features::UpdateFirstAnniversaryQuestpopupSignal>()),
      validateXmasOnlineTime(binder.TryGet<features::ValidateXmasOnlineTimeSignal>()) {}

void OnThroughNewDayCmd::Execute(std::shared_ptr<userdata::UserData> UserData) {
    if (!UserData) return;
    for (const auto& hero : UserData->MainCharacterCollectDatas) {
        if (!hero) continue;
        try {
            ResetHero(*hero);
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("The new day's reset of hero {0} stopped: {1}", hero->id, error.what()));
        }
    }
    RequestSave();
    const helpers::DateTime now = helpers::TimeUtils::CurrentTime();
    core::DLog::Log(fmt::format("New day !!!!!!!!!!! ({0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02})", now.Year(), now.Month(),
                                now.Day(), now.Hour(), now.Minute(), now.Second()),
                    "yellow");
}

void OnThroughNewDayCmd::ResetHero(userdata::MainCharacterData& hero) {
    shop->ResetVendorRefresh(hero);
    userdata::DungeonWatchVodData& videos = hero.GetDungeonWatchVodData();
    videos.watchVodBonusExpCount = 0;
    videos.watchVodBonusSoulCount = 0;
    videos.watchVodRandomItemCount = 0;
    arena->NewDay(hero);
    // The store call stands first so that it runs even without the signal; swapped, the short
    // circuit would skip storing the quests.
    if (events->StoreTodayAnniversaryQuests(hero) && updateAnniversaryQuests) updateAnniversaryQuests->Dispatch();
    if (validateXmasOnlineTime) validateXmasOnlineTime->Dispatch(&hero);
    raid->NewDay(hero);
    const auto configs = PlayState()->GetConfigManager();
    const auto keys = configs ? configs->GetConfig<config::KeyConfig>() : nullptr;
    // Points are filled only when the key table switches the daily mode on; the tickets below are
    // filled regardless.
    if (keys && keys->GetVideoPointConfig().enableDailyMode) hero.GetVideoPointData().SetKeyToMax();
    hero.GetVideoTicketData().SetKeyToMax();
    events->CampaignCheckIn();
    ResetBoughtPackages(hero);
    tower->ResetDailyChallengeEntries(hero);
    tower->ResetTowerEntries(hero);
}

// Leaves the counts alone when the switch is off, the day name is unknown or the reset is not yet
// due.
void OnThroughNewDayCmd::ResetBoughtPackages(userdata::MainCharacterData& hero) {
    if (!analytics->GetBool("reset_iap_enabled")) return;
    const std::string dayName = analytics->GetString("reset_iap_dow");
    const std::optional<int32_t> weekday = ParseWeekday(dayName);
    if (!weekday) {
        core::DLog::LogError("The weekly package reset is skipped: reset_iap_dow is not a day name");
        return;
    }
    userdata::BundlePackageBoughtData& bought = hero.GetBundlePackageBoughtData();
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // Due only strictly after the computed moment: with a last reset at second 0 and "saturday",
    // 172800 still returns and 172801 resets.
    if (NextWeeklyReset(bought.GetLastResetTime(), *weekday) >= now) return;
    bought.ResetPurchasedCount(now);
}

}  // namespace app
