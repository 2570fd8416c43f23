/*
 * Checks the data of the event tables and appends a readable message to the findings for each
 * broken rule, instead of stopping at the first. Each public check casts the table to its own
 * config type, then runs shared helpers over its dictionaries: windows, rising values, calendars
 * and item references. The messages carry the dictionary and the row key, so that a finding leads
 * back to the data. Some rules need other tables as well, which is why the config manager is
 * passed through to the item checks.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/EventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventLoginConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/liveops/EventWarConfig.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/liveops/XmasEventConfig.h"
#include "config/liveops/check/LiveOpsContentRules.h"
#include "config/liveops/check/QuestStringRules.h"
#include "config/shop/ShopUtils.h"
#include "config/shop/check/ItemReferences.h"
#include "helpers/TimeUtils.h"

namespace config {
namespace {

// The longest an event of ours runs: a few weeks, so its timer counts days
// a player can read as the event's, not years.
constexpr int64_t kLongestEventDays = 42;

// Every row of the dictionary is an event's window: it reads, ends after it
// starts and lasts at most kLongestEventDays.
template <class Window>
void ExpectEventWindows(Findings& findings, const std::string& dictionary, const OrderedMap<Window>& windows) {
    ExpectRows(findings, dictionary, windows, [&findings](const std::string& where, const Window& window) {
        // Both ends are compared as seconds since 1970, so the rules below work on one signed
        // number: a negative or zero length means that the window never opens.
        const int64_t seconds = window.GetEndTime().SecondsSince1970() - window.GetStartTime().SecondsSince1970();
        if (seconds <= 0) {
            findings.push_back(fmt::format("{0}: the window ends at {1}, not after its start {2}", where,
                                           window.endTime, window.startTime));
        } else if (seconds > kLongestEventDays * 24 * 3600) {
            // The limit is 42 * 24 * 3600 = 3628800 seconds; a window of exactly that length
            // passes. The message gives whole days, rounded down.
            findings.push_back(fmt::format("{0}: a window of {1} days ({2} to {3}), longer than an event's {4}",
                                           where, seconds / (24 * 3600), window.startTime, window.endTime,
                                           kLongestEventDays));
        }
    });
}

// Every window row is an event's window, and each of the `required` keys is
// there.
template <class Window>
void ExpectWindows(Findings& findings, const OrderedMap<Window>& time, std::initializer_list<std::string_view> required) {
    // Missing keys are reported apart from bad windows, since a row that is absent never reaches
    // the window check. An empty dictionary thus gives one finding per required key.
    for (const auto key : required) {
        if (!time.Contains(key)) findings.push_back(fmt::format("time has no row '{0}'", key));
    }
    // Runs over the whole dictionary, so a window outside `required` is held to the same limits.
    ExpectEventWindows(findings, "time", time);
}

// The rows' values rise in table order: each above the one before.
template <class Row, class Value>
void ExpectRising(Findings& findings, const std::string& dictionary, const OrderedMap<Row>& rows, const char* field,
                  Value value) {
    // Null until the first row has passed, as that row has nothing to rise above.
    const Row* previous = nullptr;
    std::string previousKey;
    for (const auto& [key, row] : rows) {
        // Equal values are reported too: the order must be strict.
        if (previous != nullptr && value(row) <= value(*previous)) {
            findings.push_back(fmt::format("{0} row '{1}': {2} {3} does not rise above row '{4}''s {5}", dictionary, key,
                                           field, value(row), previousKey, value(*previous)));
        }
        // Moves on even after a finding, so each row is measured against its direct neighbour.
        // Values 10, 30, 20, 25 give one finding, for 20; 25 passes because it is above 20.
        previous = &row;
        previousKey = key;
    }
}

// The thresholds rise in table order, each with at least one reward.
void ExpectRisingThresholds(Findings& findings, const char* dictionary, const OrderedMap<MoreThanCrystalInfo>& thresholds,
                            const OrderedMap<MoreThanCrystalReward>& rewards) {
    // Starting at 0 makes the first threshold answer to the same rule: its price must be above 0.
    int32_t previous = 0;
    for (const auto& [key, threshold] : thresholds) {
        const auto where = fmt::format("{0} row '{1}'", dictionary, key);
        if (threshold.price <= previous)
            findings.push_back(fmt::format("{0}: the threshold {1} does not rise above {2}", where, threshold.price, previous));
        // The next row is compared with this price even if it was just reported: 100, 50, 80 gives
        // a finding for 50 only.
        previous = threshold.price;
        bool rewarded = false;
        // Thresholds and rewards are joined by productId, not by row key, and one matching reward
        // is enough.
        for (const auto& entry : rewards) rewarded = rewarded || entry.second.productId == threshold.productId;
        if (!rewarded) findings.push_back(fmt::format("{0}: threshold {1} has no reward", where, threshold.productId));
    }
}

// A calendar of `count` days has a reward row for each day 1 to `count`.
void ExpectEveryDay(Findings& findings, const std::string& calendar, const std::vector<int32_t>& days, int32_t count) {
    // Tests for presence only, so the order of `days`, repeated days and days beyond `count` do
    // not matter. With a count of 7 and rows for 1 to 5 and 7, day 6 is reported. A count of 0
    // checks nothing.
    for (int32_t day = 1; day <= count; ++day)
        if (std::find(days.begin(), days.end(), day) == days.end())
            findings.push_back(fmt::format("{0}: day {1} of {2} has no reward row", calendar, day, count));
}

// Every sheet of a seasonal calendar grants an existing item with its
// amount in the id, and has a row for every day of the level-1 sheet.
void ExpectLoginSheets(Findings& findings, const std::map<int32_t, std::vector<LoginRewardInfo>>& sheets, int32_t count,
                       ConfigManager& configs) {
    // The map also holds the level-0 list, so the level-1 dictionary's rows can appear in findings
    // as loginRewards_Lv0.
    for (const auto& [level, sheet] : sheets) {
        std::vector<int32_t> days;
        for (const LoginRewardInfo& reward : sheet) {
            const auto where = fmt::format("loginRewards_Lv{0} day {1}", level, reward.day);
            ExpectItemExists(findings, where, reward.rewardType, reward.configId, configs);
            ExpectAmountInId(findings, where, reward.rewardType, reward.configId);
            days.push_back(reward.day);
        }
        // Since `count` is the number of level-1 rows, a repeated day shows up as a gap: days 1,
        // 2, 2 make a count of 3, and day 3 is reported.
        ExpectEveryDay(findings, fmt::format("loginRewards_Lv{0}", level), days, count);
    }
}

}  // namespace

void CheckEvents(const IConfig& table, ConfigManager& configs, Findings& findings) {
    // The cast is unchecked, so the caller must pair this function with an EventConfig table; the
    // other checks here rely on the same pairing with their own types.
    auto& events = static_cast<const EventConfig&>(table);
    ExpectQuestRows(findings, "doravRequestQuests", events.doravRequestQuests, configs);
    for (const auto& [key, pack] : events.doravRequestPacks) {
        const auto where = fmt::format("doravRequestPacks row '{0}'", key);
        ExpectItemExists(findings, where, pack.itemType, pack.itemValue, configs);
        // The currency itself is not needed: the call is made to see whether the name reads. The
        // init-capture gives the lambda an ordinary reference, as a structured binding cannot be
        // captured portably by name.
        Expect(findings, where, [&pack = pack] { ShopUtils::GetCurrency(pack.currency); });
        // A price of 0 is accepted; only values below it are reported.
        if (pack.price < 0) findings.push_back(fmt::format("{0}: the price is negative", where));
    }
    // Both dictionaries share a row type, so one loop over their addresses covers them, and the
    // address then picks the name for the messages.
    for (const auto* rewards : {&events.moreThanCrystalRewards, &events.moreThanSoulRewards}) {
        const char* dictionary = rewards == &events.moreThanCrystalRewards ? "moreThanCrystalRewards"
                                                                            : "moreThanSoulRewards";
        for (const auto& [key, reward] : *rewards) {
            const auto where = fmt::format("{0} row '{1}'", dictionary, key);
            ExpectItemExists(findings, where, reward.itemType, reward.itemValue, configs);
            ExpectAmountInId(findings, where, reward.itemType, reward.itemValue);
        }
    }
    // Each threshold list is paired with its own reward dictionary; crossing them would look up
    // product ids in the wrong table.
    ExpectRisingThresholds(findings, "moreThanCrystalInfos", events.moreThanCrystalInfos, events.moreThanCrystalRewards);
    ExpectRisingThresholds(findings, "moreThanSoulInfos", events.moreThanSoulInfos, events.moreThanSoulRewards);
}

void CheckEventLogin(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& login = static_cast<const EventLoginConfig&>(table);
    ExpectWindows(findings, login.time, {"login"});
    std::vector<int32_t> days;
    for (const auto& [key, reward] : login.rewards) {
        const auto where = fmt::format("rewards row '{0}'", key);
        ExpectItemExists(findings, where, reward.rewardType, reward.value, configs);
        ExpectAmountInId(findings, where, reward.rewardType, reward.value);
        // Days are gathered over the whole dictionary first, because a gap can only be told once
        // the last row has been seen.
        days.push_back(reward.day);
    }
    ExpectEveryDay(findings, "rewards", days, login.GetLoginRewardCount());
}

void CheckEventShop(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& shop = static_cast<const EventShopConfig&>(table);
    ExpectWindows(findings, shop.time, {"token"});
}

void CheckEventWar(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& war = static_cast<const EventWarConfig&>(table);
    ExpectWindows(findings, war.time, {"war"});
    for (const auto& [key, reward] : war.rewards) {
        ExpectItemExists(findings, fmt::format("rewards row '{0}'", key), reward.rewardType, reward.value, configs);
    }
    // Two rewards at the same token count are a finding as well, so each reward has a token count
    // of its own.
    ExpectRising(findings, "rewards", war.rewards, "token", [](const EventWarReward& row) { return row.token; });
}

void CheckDemonInvasion(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& invasion = static_cast<const EventDemonInvasionConfig&>(table);
    ExpectWindows(findings, invasion.time, {"event", "challenge", "dailyLogin"});
    // Rows are keyed by text, so the pass product is looked up as the string "1" and not by its
    // position.
    if (!invasion.shop.Contains("1")) findings.push_back("shop has no row '1' (the pass product)");
    // Rewards and gifts both carry a free and a demon item, so one lambda checks the two halves of
    // either row. Both halves report under the same row name.
    const auto expectPair = [&](const std::string& where, const DemonInvasionRewardPair& pair) {
        ExpectItemExists(findings, where, pair.rewardTypeFree, pair.configIdFree, configs);
        ExpectItemExists(findings, where, pair.rewardTypeDemon, pair.configIdDemon, configs);
    };
    for (const auto& [key, reward] : invasion.rewards) expectPair(fmt::format("rewards row '{0}'", key), reward);
    for (const auto& [key, gift] : invasion.gifts) expectPair(fmt::format("gifts row '{0}'", key), gift);
    // A run earns the first rank whose time it meets: the ranks go from the
    // fastest to the loss's row.
    ExpectRising(findings, "ranks", invasion.ranks, "time", [](const DemonInvasionRank& row) { return row.time; });
    // The rule follows table order, not key order: moving a row in the data can cause a finding
    // although no value changed.
    ExpectRising(findings, "rewards", invasion.rewards, "token", [](const DemonInvasionReward& row) { return row.token; });
    ExpectRising(findings, "gifts", invasion.gifts, "day", [](const DemonInvasionLoginGift& row) { return row.day; });
}

void CheckXmasEvent(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& xmas = static_cast<const XmasEventConfig&>(table);
    ExpectWindows(findings, xmas.time, {"login", "online", "war"});
    // The level-1 row count sets the calendar's length for every sheet: with 7 rows at level 1, a
    // higher sheet of 6 days is reported.
    ExpectLoginSheets(findings, xmas.LoginSheets(), xmas.GetLoginRewardCount(), configs);
    for (const auto& [key, milestone] : xmas.warMilestones) {
        ExpectItemExists(findings, fmt::format("warMilestones row '{0}'", key), milestone.rewardType,
                         milestone.configId, configs);
    }
}

void CheckFirstAnniversaryEvent(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& anniversary = static_cast<const FirstAnniversaryEventConfig&>(table);
    ExpectWindows(findings, anniversary.time, {"login", "quest"});
    ExpectLoginSheets(findings, anniversary.LoginSheets(), anniversary.GetLoginRewardCount(), configs);
    // The chain has one quest per constant; a milestone is granted with the
    // quest at its position, so it must lie within the chain.
    const auto chain = static_cast<int32_t>(anniversary.questInfo.Count());
    for (const auto& [key, milestone] : anniversary.milestoneInfo) {
        const auto where = fmt::format("milestoneInfo row '{0}'", key);
        ExpectItemExists(findings, where, milestone.rewardType, milestone.rewardValue, configs);
        // Quest positions count from 1 and both ends are allowed: in a chain of 10 quests, 1 and
        // 10 pass while 0 and 11 are reported. With an empty chain every milestone is reported.
        if (milestone.questCount < 1 || milestone.questCount > chain)
            findings.push_back(fmt::format("{0}: quest {1} lies outside the chain of {2} quests", where, milestone.questCount, chain));
    }
    for (const auto& [key, constant] : anniversary.questInfo) {
        const auto where = fmt::format("questInfo row '{0}'", key);
        // Constant A of the requirement matters only for rows that set requireRandomById;
        // elsewhere any value is accepted, while the reward constants below must be above 0 in
        // each row.
        if (constant.requireRandomById && constant.questRequireConstantA <= 0)
            findings.push_back(where + ": questRequireConstantA must be above 0");
        if (constant.questRewardConstantA <= 0) findings.push_back(where + ": questRewardConstantA must be above 0");
        if (constant.questRewardConstantB <= 0) findings.push_back(where + ": questRewardConstantB must be above 0 (no crystals)");
        // The lookup uses the quest type read from the row, while the message prints the text as
        // written in the data, so it can be searched for.
        if (anniversary.GetQuestDescInfo(constant.GetQuestType()) == nullptr)
            findings.push_back(fmt::format("{0}: no questDesc row describes {1}", where, constant.questType));
    }
}

void CheckDoublePackageValueEvent(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& doubleValue = static_cast<const DoublePackageValueEventConfig&>(table);
    // The mode is read and dropped; the row is only tested for a name that reads.
    ExpectRows(findings, "config", doubleValue.config, [](const DoublePackageValueModeRow& row) { row.Mode(); });
    // No key is required here, so an empty `info` dictionary passes.
    ExpectEventWindows(findings, "info", doubleValue.info);
    // These rows hold days of the week instead of dates, so the event window check does not fit
    // them. Start and end are read but not compared, which lets a window run over the turn of the
    // week.
    ExpectRows(findings, "weekly", doubleValue.weekly, [](const DoublePackageValueEventInfo& window) {
        helpers::TimeUtils::ToDayOfWeek(window.startTime);
        helpers::TimeUtils::ToDayOfWeek(window.endTime);
    });
}

}  // namespace config
