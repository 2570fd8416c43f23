/*
 * Runs the daily quest logic from login to claim against small tables, a manual clock and seeded
 * random numbers. Building the logic is the login: it keeps the record's day or draws a new one,
 * and metric updates then move counters, unlock quests and at last the master quest, all in the
 * record the fixture owns. Further tests cover the port that hands battle updates to whichever
 * logic is registered, the pool that draws a day, and the request quests, which hear the same
 * updates through a metric listener and pay coins themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../config/TableFixtures.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/liveops/EventConfig.h"
#include "features/dailyquest/DailyQuestLogic.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "features/dailyquest/DoravRequestLogic.h"
#include "features/dailyquest/InitDailyQuestLogicCommand.h"
#include "features/dailyquest/QuestPool.h"
#include "core/Service.h"
#include "helpers/utils/ServiceUtils.h"
#include "platform/engine/Random.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Quest 1 is given every day; 2, 3 and 4 may be drawn; 5 is off. Each
// quest's rule carries its id and is fed by the metric of its group: 1 wins,
// 4 kills, 10 souls spent. The master quest asks for three quests.
const char* const kTable = R"({
  "quests": {
    "1": {"id": 1, "properties": ["g=1 c= gt=2 i=0 t=daily"], "rewardType": "Crystal", "rewardValue": 20,
          "enable": true, "notRandom": true, "order": 3},
    "2": {"id": 2, "properties": ["g=4 c= gt=3 i=1 t=daily"], "rewardType": "Soul", "rewardValue": 100,
          "enable": true, "order": 1},
    "3": {"id": 3, "properties": ["g=10 c= gt=50 i=0 t=daily"], "rewardType": "Crystal", "rewardValue": 5,
          "enable": true, "order": 2},
    "4": {"id": 4, "properties": ["g=4 c= gt=1 i=0 t=daily"], "rewardType": "Soul", "rewardValue": 10,
          "enable": true, "order": 4},
    "5": {"id": 5, "properties": ["g=1 c= gt=1 i=0 t=daily"], "rewardType": "Soul", "rewardValue": 10, "order": 5}
  },
  "masterQuests": {"1": {"id": 1, "questCount": 3, "rewardType": "Crystal", "rewardValue": 50}},
  "properties": {},
  "metrics": {"1": {"id": 1, "propertyGroup": 1}, "4": {"id": 4, "propertyGroup": 4},
              "10": {"id": 10, "propertyGroup": 10}}
})";

// Holds what outlives a login: clock, table, random source and record. A test can log in several
// times over the same record, or copy the record into a second fixture to continue that day at
// another time.
struct LogicFixture {
    LogicFixture() : clock("2026-03-10T08:00:00"), table(LoadTable<config::DailyQuestConfig>(kTable)) {}

    // The logic writes to this record in place, so the tests read its results from the record, and
    // the fixture must outlive the logic it returns.
    std::unique_ptr<DailyQuestLogic> Login() { return std::make_unique<DailyQuestLogic>(record, *table, random); }
    // Returns -2 when the counter does not exist, so a missing counter cannot pass for one that
    // stands at 0.
    int32_t Counter(int32_t propertyId) const {
        const userdata::Progress* progress = FindProgress(record, propertyId);
        return progress == nullptr ? -2 : progress->progressValue;
    }

    test_support::ManualClockScope clock;
    std::shared_ptr<config::DailyQuestConfig> table;
    // A fixed seed makes each run draw the same quests, yet the tests accept any valid draw rather
    // than rely on one.
    platform::engine::Random random{7};
    userdata::DailyQuestData record;
};

TEST(DailyQuestLogicTest, AFirstLoginDrawsTheFixedQuestThenDistinctEnabledOnes) {
    LogicFixture day;
    const auto logic = day.Login();
    // The day's size is the master quest's questCount of 3: the fixed quest 1 and two drawn from
    // 2, 3 and 4.
    ASSERT_EQ(day.record.questIds.size(), 3u);
    EXPECT_EQ(day.record.questIds[0], 1);
    std::vector<int32_t> drawn(day.record.questIds.begin() + 1, day.record.questIds.end());
    std::sort(drawn.begin(), drawn.end());
    // Sorting puts equal ids side by side, so no adjacent pair means no quest was drawn twice.
    EXPECT_TRUE(std::adjacent_find(drawn.begin(), drawn.end()) == drawn.end());
    for (const int32_t id : drawn) EXPECT_TRUE(id >= 2 && id <= 4) << id;
    EXPECT_EQ(day.record.masterQuestId, 1);
    EXPECT_EQ(day.record.masterQuestStatus.questId, 1);
    EXPECT_EQ(day.record.questStatuses.Count(), 3u);
    // Counters start at their rule's initial value.
    for (const int32_t id : day.record.questIds) EXPECT_EQ(day.Counter(id), id == 2 ? 1 : 0) << id;
    // The login time itself in Unix seconds, 08:00 UTC on 10 March 2026, not the start of that
    // day.
    EXPECT_EQ(day.record.lastRefreshTimeInSeconds, 1773129600);
}

TEST(DailyQuestLogicTest, ALoginKeepsTheDayUntilTheNextUtcDay) {
    LogicFixture day;
    // The logic is gone after this statement; the one counted win survives only in the record.
    day.Login()->UpdateMetric(1, 1, {});
    const std::vector<int32_t> first = day.record.questIds;
    struct Case {
        const char* now;
        bool newDay;
    };
    // One second decides: the last second of the UTC day keeps the quests, and midnight draws new
    // ones, however few hours have passed since the login.
    const Case cases[] = {{"2026-03-10T23:59:59", false}, {"2026-03-11T00:00:00", true}};
    for (const Case& c : cases) {
        LogicFixture again;
        again.record = day.record;
        // The clock must move before the login, because the logic compares the days while it is
        // being built.
        again.clock.Set(c.now);
        again.Login();
        // A kept day still has the one win; a new day puts the counter back to its initial 0.
        EXPECT_EQ(again.Counter(1), c.newDay ? 0 : 1) << c.now;
        // On a new day the ids are not compared, since a fresh draw may happen to give the same
        // quests.
        if (!c.newDay) {
            EXPECT_EQ(again.record.questIds, first) << c.now;
        }
        EXPECT_EQ(again.record.lastRefreshTimeInSeconds != day.record.lastRefreshTimeInSeconds, c.newDay) << c.now;
    }
}

TEST(DailyQuestLogicTest, CountingUnlocksQuestsThenTheMasterQuest) {
    LogicFixture day;
    const auto logic = day.Login();
    std::vector<int32_t> unlocked;
    int masters = 0;
    logic->ListenToQuestUnlockedEvent([&](int32_t id) { unlocked.push_back(id); });
    logic->ListenToMasterQuestUnlockedEvent([&] { ++masters; });
    logic->UpdateMetric(1, 1, {});
    // Quest 1 needs two wins, so the first must not raise the event.
    EXPECT_TRUE(unlocked.empty());
    logic->UpdateMetric(1, 1, {});
    EXPECT_EQ(unlocked, std::vector<int32_t>{1});
    EXPECT_TRUE(IsCanClaim(day.record, 1));
    EXPECT_EQ(GetListQuestUnlocked(day.record), 1);
    // Three kills finish either kill quest that may have been drawn: quest 2 starts at 1 and needs
    // 3, quest 4 needs 1. With the 50 souls for quest 3 below, the day is completed whichever two
    // quests were drawn.
    for (int i = 0; i < 3; ++i) logic->UpdateMetric(4, 1, {});
    logic->UpdateMetric(10, 50, {});
    EXPECT_EQ(GetListQuestUnlocked(day.record), 3);
    EXPECT_TRUE(day.record.masterQuestStatus.isUnlock);
    EXPECT_EQ(masters, 1);
    // More progress after completion must not raise the master quest's event a second time.
    logic->UpdateMetric(10, 50, {});
    EXPECT_EQ(masters, 1);
}

TEST(DailyQuestLogicTest, AfterMidnightWithoutALoginNothingCountsButTheForwardingStillHearsIt) {
    LogicFixture day;
    const auto logic = day.Login();
    std::vector<int32_t> heard;
    logic->AddMetricListener([&](int32_t metric, int32_t value, const std::vector<std::string>&) {
        heard.push_back(metric * 100 + value);
    });
    day.clock.Set("2026-03-11T00:00:01");
    // Two wins would complete quest 1 on the day it was drawn; after midnight its counter stays at
    // 0 and the result is empty.
    EXPECT_TRUE(logic->UpdateMetric(1, 2, {}).empty());
    EXPECT_EQ(day.Counter(1), 0);
    // Metric and value are packed into one number: 1 * 100 + 2 = 102.
    EXPECT_EQ(heard, std::vector<int32_t>{102});
}

TEST(DailyQuestLogicTest, EngineFailuresReachTheCaller) {
    LogicFixture day;
    const auto logic = day.Login();
    try {
        logic->UpdateMetric(77, 1, {});
        // Reached only if the call did not throw, which would otherwise let the test pass without
        // a check.
        ADD_FAILURE() << "an unknown metric counted";
    } catch (const core::GameError& error) {
        EXPECT_STREQ(error.what(), "Metric id 77");
    }
    // A negative value is refused with an exception of its own, not taken off the counter.
    EXPECT_THROW(logic->UpdateMetric(1, -1, {}), unlockable::NotAllowedNewValueException);
}

TEST(DailyQuestLogicTest, ARecordThatNoLongerFitsTheTableIsDrawnAgainAtLogin) {
    LogicFixture day;
    // Fills the record with a valid day once; each case below breaks its own copy in one place.
    day.Login();
    struct Case {
        const char* name;
        void (*breakRecord)(userdata::DailyQuestData&);
    };
    const Case cases[] = {
        {"a quest the table lost", [](userdata::DailyQuestData& r) { r.questIds.push_back(99); }},
        {"a status lost", [](userdata::DailyQuestData& r) { r.questStatuses.Remove("1"); }},
        {"a counter lost", [](userdata::DailyQuestData& r) { r.progresses.clear(); }},
    };
    for (const Case& c : cases) {
        LogicFixture again;
        // Both fixtures start at the same time of the same day, so a redraw can only come from the
        // broken record, not from the date.
        again.record = day.record;
        c.breakRecord(again.record);
        const test_support::LogCapture log;
        EXPECT_NO_THROW(again.Login()) << c.name;
        EXPECT_TRUE(log.HasError("no longer fit")) << c.name;
        // Three statuses again: the redraw replaces the old day and does not add to it.
        EXPECT_EQ(again.record.questStatuses.Count(), 3u) << c.name;
        // Quest 1 is part of each day drawn from this table, so its counter must be back whatever
        // else was drawn.
        EXPECT_NE(FindProgress(again.record, 1), nullptr) << c.name;
    }
}

TEST(DailyQuestLogicTest, ClaimsThroughTheLogicNeedAnUnlockedUnclaimedQuest) {
    LogicFixture day;
    const auto logic = day.Login();
    const test_support::LogCapture log;
    // The checks run in order: the quest must be in the day, then unlocked, then unclaimed. Each
    // refusal returns false and logs its own message.
    EXPECT_FALSE(logic->ClaimQuest(99));
    EXPECT_TRUE(log.HasError("Quest id '99' not existed"));
    EXPECT_FALSE(logic->ClaimQuest(1));
    EXPECT_TRUE(log.HasError("Quest id '1' not unlocked, cannot be claimed"));
    // A single update may carry the whole goal: 2 wins at once unlock quest 1.
    logic->UpdateMetric(1, 2, {});
    EXPECT_TRUE(logic->ClaimQuest(1));
    EXPECT_FALSE(logic->ClaimQuest(1));
    EXPECT_TRUE(log.HasError("Quest id '1' already claimed"));
    // One of the three quests is done, so the master quest is still locked.
    EXPECT_FALSE(logic->ClaimMasterQuest());
    EXPECT_TRUE(log.HasError("Master quest is not unlocked, cannot be claimed"));
}

// The port looks up the registered logic at each update, so it can be built before a login and
// outlive the logic. It turns the exceptions of the logic into log lines, so that a bad metric
// does not stop a battle.
TEST(DailyQuestMetricPortTest, TheBattlesUpdatesReachTheLoginsQuestsAndFailuresAreLoggedOnly) {
    LogicFixture day;
    const test_support::LogCapture log;
    DailyQuestMetricPort port;
    port.UpdateMetric(1, 1, {});
    port.UpdateMetric(1, 1, {});
    EXPECT_TRUE(log.Errors().empty()) << "before a login the update is only noted";
    EXPECT_EQ(log.Count("before the quests are built"), 1) << "the first dropped update is noted, not each";
    const std::shared_ptr<DailyQuestLogic> logic = day.Login();
    helpers::Utils::CheckAndSetNewService(logic);
    port.UpdateMetric(1, 2, {});
    // The two wins sent before the login were dropped, not stored for later.
    EXPECT_EQ(day.Counter(1), 2);
    EXPECT_NO_THROW(port.UpdateMetric(77, 1, {}));
    EXPECT_TRUE(log.HasError("Metric id 77"));
    // The local pointer still keeps the logic alive; the port stops finding it because it is no
    // longer registered. This also keeps the logic from staying registered after the fixture is
    // gone.
    core::Service::Unset<DailyQuestLogic>();
    port.UpdateMetric(1, 1, {});
    // A working logic in between lets the note be logged once more, so the count goes from 1 to 2.
    EXPECT_EQ(log.Count("before the quests are built"), 2) << "dropped again once the logic has gone";
}

// The quest rows are the inside of a JSON object, without its braces, and the ids are expected in
// rising order. A shortfall means that an error mentioning quests is logged.
struct PoolCase {
    const char* name;
    const char* quests;
    int32_t questCount;
    std::vector<int32_t> expectedSorted;
    bool shortfall;
};

TEST(QuestPoolTest, TheDayCountDecidesWhatIsDrawnAndFromWhere) {
    // Fixed rows are taken even beyond the count. With a count of 4 and two enabled rows, the
    // disabled rows 3 and 4 are drawn as well; with a count of 3 and two rows in total, the day
    // has two quests and an error is logged.
    const PoolCase cases[] = {
        {"two fixed rows outnumber a count of 1: nothing is drawn",
         R"("1": {"id": 1, "notRandom": true, "properties": []}, "2": {"id": 2, "notRandom": true, "properties": []},
            "3": {"id": 3, "enable": true, "properties": []})",
         1, {1, 2}, false},
        {"fewer enabled rows than the count: drawn from every row",
         R"("1": {"id": 1, "enable": true, "properties": []}, "2": {"id": 2, "enable": true, "properties": []},
            "3": {"id": 3, "properties": []}, "4": {"id": 4, "properties": []})",
         4, {1, 2, 3, 4}, false},
        {"a pool too small gives what it has",
         R"("1": {"id": 1, "enable": true, "properties": []}, "2": {"id": 2, "properties": []})", 3, {1, 2}, true},
        {"an empty table draws nothing", "", 2, {}, true},
    };
    for (const PoolCase& c : cases) {
        const auto table = LoadTable<config::DailyQuestConfig>(
            std::string(R"({"quests": {)") + c.quests + R"(}, "masterQuests": {"1": {"id": 1, "questCount": )" +
            std::to_string(c.questCount) + "}}}");
        platform::engine::Random random(3);
        const test_support::LogCapture log;
        const GeneratedQuestData day = QuestPool(*table, random).Obtain();
        std::vector<int32_t> ids;
        for (const auto& quest : day.Quests) ids.push_back(quest.id);
        // Drawn quests come in random order, so only the set of ids is compared.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.expectedSorted) << c.name;
        EXPECT_EQ(log.HasError("quests"), c.shortfall) << c.name;
        // The master quest is chosen even when the table has too few quests or none.
        ASSERT_TRUE(day.MasterQuest.has_value()) << c.name;
    }
}

TEST(QuestPoolTest, MasterQuestsWithAValidWindowComeFirstThenThoseWithout) {
    const test_support::ManualClockScope clock("2026-03-10T08:00:00");
    struct Case {
        const char* name;
        const char* masters;
        std::vector<int32_t> possible;
    };
    // Window dates are written day first, so 01/03/2026 to 20/03/2026 contains the clock's 10
    // March. Rows without a window are used only when no window is valid, and expired rows only
    // when nothing else is left.
    const Case cases[] = {
        {"a valid window wins", R"("1": {"id": 1}, "2": {"id": 2, "from": "01/03/2026", "to": "20/03/2026"})", {2}},
        {"an expired window leaves the rows without one",
         R"("1": {"id": 1}, "2": {"id": 2, "from": "01/01/2026", "to": "02/01/2026"})", {1}},
        {"only expired windows: any row",
         R"("2": {"id": 2, "from": "01/01/2026", "to": "02/01/2026"}, "3": {"id": 3, "from": "01/01/2026", "to": "02/01/2026"})",
         {2, 3}},
    };
    for (const Case& c : cases) {
        const auto table = LoadTable<config::DailyQuestConfig>(std::string(R"({"quests": {}, "masterQuests": {)") +
                                                               c.masters + "}}");
        // Several seeds, because with a single draw a wrongly admitted row could go unnoticed.
        for (int32_t seed = 0; seed < 8; ++seed) {
            platform::engine::Random random(seed);
            const auto master = QuestPool(*table, random).Obtain().MasterQuest;
            ASSERT_TRUE(master.has_value()) << c.name;
            EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), master->id), c.possible.end()) << c.name;
        }
    }
}

// Two request quests: 30 kills pay 60 coins, 2 wins pay 49.
const char* const kEvents = R"({
  "doravRequestQuests": {
    "201": {"id": 201, "properties": ["g=4 c= gt=30 i=0 t=request"], "rewardType": "EventCoin", "rewardValue": 60},
    "202": {"id": 202, "properties": ["g=1 c= gt=2 i=0 t=request"], "rewardType": "EventCoin", "rewardValue": 49}
  },
  "doravRequestMetrics": {"1": {"id": 1, "propertyGroup": 1}, "4": {"id": 4, "propertyGroup": 4}},
  "doravRequestPacks": {}
})";

TEST(DoravRequestLogicTest, TheDailyQuestsForwardEveryUpdateAndCompletedRequestsPayAtOnce) {
    LogicFixture day;
    const auto events = LoadTable<config::EventConfig>(kEvents);
    userdata::DoravRequestEventData request;
    request.eventCoin = 5;
    request.packsData = {12, 7, 12};
    std::vector<std::pair<int32_t, int32_t>> completed;
    int saves = 0;
    // Building the logic starts the request list for the day, hence the event id and a day count
    // of 1 right after it. It works on the given record in place, and the listener below refers to
    // it, so it must outlive the daily logic's updates.
    DoravRequestLogic requests(*events, request,
                               {[&] { ++saves; }, {}, [&](int32_t id, int32_t coins) { completed.push_back({id, coins}); }});
    EXPECT_EQ(request.eventId, 1);
    EXPECT_EQ(request.dailyCount, 1);
    const auto logic = day.Login();
    logic->AddMetricListener([&](int32_t metric, int32_t value, const std::vector<std::string>& cookies) {
        requests.UpdateMetric(metric, value, cookies);
    });
    logic->UpdateMetric(4, 30, {});
    // The 30 kills complete request 201 at once: 5 coins held plus 60 make 65, with no separate
    // claim.
    EXPECT_EQ(request.eventCoin, 65);
    EXPECT_EQ(request.previousEarnCoins, 60);
    EXPECT_EQ(request.totalEventCoin, 0);
    // After midnight the old request list still counts.
    day.clock.Set("2026-03-11T00:10:00");
    // The daily quests no longer count after midnight but still forward the update, so request 202
    // pays: 65 + 49 = 114.
    logic->UpdateMetric(1, 2, {});
    EXPECT_EQ(request.eventCoin, 114);
    EXPECT_EQ(request.totalEventCoin, 49);
    EXPECT_EQ(request.totalQuest, 2);
    EXPECT_EQ(completed, (std::vector<std::pair<int32_t, int32_t>>{{201, 60}, {202, 49}}));
    // Paid once: more kills pay nothing more.
    logic->UpdateMetric(4, 30, {});
    EXPECT_EQ(request.eventCoin, 114);
    EXPECT_GE(saves, 2);

    // Spending more than the 114 held stops at 0, while the record keeps the full 500 as the last
    // amount spent.
    DoravRequestRecord::SpendEventCoin(request, 500);
    EXPECT_EQ(request.eventCoin, 0);
    EXPECT_EQ(request.previousSpendCoins, 500);
    // Pack ids are joined in the order they were added, repeats included, so pack 12 counts twice
    // and the total is 3.
    EXPECT_EQ(DoravRequestRecord::GetTotalGiftId(request), "12_7_12");
    EXPECT_EQ(DoravRequestRecord::GetTotalExchangeTime(request), 3);
    EXPECT_EQ(DoravRequestRecord::GetPurchasedCount(request, 12), 2);

    // A sign-in the next day starts a new list and keeps the coins and packs.
    DoravRequestLogic nextDay(*events, request, {});
    EXPECT_EQ(request.dailyCount, 2);
    EXPECT_EQ(request.totalDailyQuest, 0);
    EXPECT_FALSE(DoravRequestRecord::IsClaimed(request, 201));
    EXPECT_EQ(request.packsData.size(), 3u);
    EXPECT_EQ(request.previousEarnCoins, 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dailyquest
