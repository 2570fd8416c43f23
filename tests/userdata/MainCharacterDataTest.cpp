/*
 * Exercises MainCharacterData: its currency balances and ledgers, its change listeners, its
 * counters, and the records it creates or picks on request. Tests write public fields such as soul
 * directly when they need a state the setters would clamp, then read back through getters,
 * listeners or the raw maps. Where time or live events matter, a ManualGameClock or a FakeEvents
 * service registered in core::Service supplies them. That service is shared by the whole process,
 * so the test that registers it also removes it.
 */
#include "userdata/MainCharacterData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "ManualGameClock.h"
#include "core/Service.h"
#include "platform/json/Mapper.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

using helpers::Reason;
using Heard = std::tuple<int32_t, int32_t, std::string>;

enum class Change { Add, Consume, Set };

// The amounts are passed as they stand, signs included; expectedHeard holds the balance before,
// the balance after and the source text.
struct CurrencyCase {
    const char* name;
    int32_t stored;
    Change change;
    int32_t amount;
    int32_t expectedStored;
    Heard expectedHeard;
};

// Runs the same table on both currencies.
class CurrencyChange : public testing::TestWithParam<std::tuple<CurrencyCase, bool>> {};

TEST_P(CurrencyChange, StoresTheClampedBalanceAndReportsIt) {
    const auto& [c, crystal] = GetParam();
    MainCharacterData hero;
    // Refers to the stored field itself, so the check below sees what is kept rather than what a
    // getter would raise to zero.
    int32_t& balance = crystal ? hero.crystal : hero.soul;
    balance = c.stored;
    std::vector<Heard> heard;
    auto listen = [&](int32_t before, int32_t after, std::string_view source) { heard.emplace_back(before, after, source); };
    crystal ? hero.ListenToCrystalChangedEvent(listen) : hero.ListenToSoulChangedEvent(listen);
    switch (c.change) {
        case Change::Add:
            crystal ? hero.AddCrystal(c.amount, "test", RewardReason::DungeonEnd) : hero.AddSoul(c.amount, "test", RewardReason::DungeonEnd);
            break;
        case Change::Consume:
            crystal ? hero.ConsumeCrystal(c.amount, "test", Reason::Vendor) : hero.ConsumeSoul(c.amount, "test", Reason::Vendor);
            break;
        case Change::Set: crystal ? hero.SetCrystal(c.amount, "test") : hero.SetSoul(c.amount, "test"); break;
    }
    EXPECT_EQ(balance, c.expectedStored);
    // Comparing whole lists also proves that a change is reported once, not several times.
    EXPECT_EQ(heard, std::vector<Heard>{c.expectedHeard});
}

// Signs are ignored in gains and spendings: 10 gaining -5 becomes 15, and 10 spending -4 becomes
// 6. 2147483000 plus 1000 would pass the int32 maximum, so it stops at 2147483647. INT32_MIN has
// no positive int32 counterpart, so its magnitude needs a wider type; spending it from 5 leaves 0.
// Bool doubles the six rows into twelve tests, one per currency.
INSTANTIATE_TEST_SUITE_P(
    MainCharacterData, CurrencyChange,
    testing::Combine(
        testing::Values(CurrencyCase{"ConsumeMoreThanHeldLeavesZero", 30, Change::Consume, 50, 0, Heard{30, 0, "test"}},
                        CurrencyCase{"NegativeGainStillRaises", 10, Change::Add, -5, 15, Heard{10, 15, "test"}},
                        CurrencyCase{"NegativeSpendingStillLowers", 10, Change::Consume, -4, 6, Heard{10, 6, "test"}},
                        CurrencyCase{"GainSaturatesInsteadOfWrapping", 2147483000, Change::Add, 1000, 2147483647,
                                     Heard{2147483000, 2147483647, "test"}},
                        CurrencyCase{"SmallestAmountSpendsByItsMagnitude", 5, Change::Consume, INT32_MIN, 0, Heard{5, 0, "test"}},
                        CurrencyCase{"SetBelowZeroStoresZero", 8, Change::Set, -3, 0, Heard{8, 0, "test"}}),
        testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Crystal" : "Soul");
    });

// The ledger adds signed amounts, unlike the balance: -5 and 7 log 2 while the soul rises to 12.
// Spending 50 logs 50 although 12 were held, so Delta is 2 - 50 = -48.
TEST(MainCharacterData, LedgersGetTheAmountAsPassedUnderTheReasonName) {
    MainCharacterData hero;
    hero.AddSoul(-5, "s", RewardReason::DungeonEnd);
    hero.AddSoul(7, "s", RewardReason::DungeonEnd);
    hero.ConsumeSoul(50, "s", Reason::Vendor);
    hero.AddCrystal(3, "s", RewardReason::CharacterInit2);
    hero.ConsumeCrystal(-2, "s", Reason::ShopBlackFriday);
    EXPECT_EQ(*hero.GetSoulLogData().logAddSoul.Find("DungeonEnd"), 2);
    EXPECT_EQ(*hero.GetSoulLogData().logConsumeSoul.Find("Vendor"), 50);
    EXPECT_EQ(hero.GetSoulLogData().Delta(), -48);
    EXPECT_EQ(hero.GetCrystalLogData().GetLogAdd(RewardReason::CharacterInit2), 3);
    EXPECT_EQ(*hero.GetCrystalLogData().logConsumeCrystal.Find("ShopBlackFriday"), -2);
}

// Reading does not repair the field: soul is still reported as -7 after GetSoul answered 0.
TEST(MainCharacterData, NegativeStoredBalancesReadAsZero) {
    MainCharacterData hero;
    hero.soul = -7;
    hero.crystal = -3;
    hero.exp = -1;
    EXPECT_EQ(hero.GetSoul(), 0);
    EXPECT_EQ(hero.GetCrystal(), 0);
    EXPECT_EQ(hero.GetExp(), 0);
    std::vector<int32_t> before;
    hero.ListenToSoulChangedEvent([&](int32_t b, int32_t, std::string_view) { before.push_back(b); });
    hero.ListenToCrystalChangedEvent([&](int32_t b, int32_t, std::string_view) { before.push_back(b); });
    hero.SetSoul(4, "s");
    hero.SetCrystal(4, "s");
    EXPECT_EQ(before, (std::vector<int32_t>{-7, 0})) << "soul reports the stored value, crystal the raised one";
}

// The throw ends the round of listeners, so the second one hears nothing, but the balance and the
// ledger still get the 5.
TEST(MainCharacterData, AFailingListenerIsContainedAndStopsTheLaterOnes) {
    MainCharacterData hero;
    int later = 0;
    hero.ListenToSoulChangedEvent([](int32_t, int32_t, std::string_view) { throw std::runtime_error("listener failed"); });
    hero.ListenToSoulChangedEvent([&](int32_t, int32_t, std::string_view) { ++later; });
    EXPECT_NO_THROW(hero.AddSoul(5, "s", RewardReason::DungeonEnd));
    EXPECT_EQ(hero.soul, 5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(hero.GetSoulLogData().GetLogAdd(RewardReason::DungeonEnd), 5);
}

TEST(MainCharacterData, ListenersAreNotSaved) {
    MainCharacterData hero;
    int heard = 0;
    hero.ListenToSoulChangedEvent([&](int32_t, int32_t, std::string_view) { ++heard; });
    // The clone has none of hero's listeners, so the change below goes unheard.
    MainCharacterData copy = platform::json::DeepClone(hero);
    copy.AddSoul(1, "s", RewardReason::DungeonEnd);
    EXPECT_EQ(heard, 0);
}

// A missing key counts as 1, so the first increase answers 1 and stores 2, and the next answers 2
// and stores 3. The key drops the prefix and then the dots, giving packgold1 for
// com.example.game.pack.gold.1. Scene object names keep their dots, and IncreasePurchasedCount
// starts at 0 instead.
TEST(MainCharacterData, CountMapsStoreTwoOnTheFirstIncreaseAndAnswerTheCountBefore) {
    MainCharacterData hero;
    const std::string prefix = "com.example.game.";
    EXPECT_EQ(hero.IncreaseViewItemCount("com.example.game.pack.gold.1", prefix), 1);
    EXPECT_EQ(hero.IncreaseViewItemCount("com.example.game.pack.gold.1", prefix), 2);
    EXPECT_EQ(*hero.itemViewCountData.Find("packgold1"), 3);
    EXPECT_EQ(hero.GetViewItemCount("com.example.game.pack.gold.1", prefix), 3);
    EXPECT_EQ(hero.IncreaseViewItemCount("other.sku", prefix), 1);
    EXPECT_TRUE(hero.itemViewCountData.Contains("other.sku")) << "a SKU without the prefix keeps its dots";
    EXPECT_EQ(hero.IncreaseItemPurchasedCount("com.example.game.a.b", prefix), 1);
    EXPECT_TRUE(hero.purchasedCountData.Contains("ab"));
    EXPECT_EQ(hero.IncreaseClickObjectInMainScene("Shop.Button"), 1);
    EXPECT_TRUE(hero.clickToObjectInScene.Contains("Shop.Button"));
    EXPECT_EQ(hero.IncreasePurchasedCount(), 0);
    EXPECT_EQ(hero.IncreasePurchasedCount(), 1);
}

TEST(MainCharacterData, PlayedTimeCountsOnlyPositiveAmounts) {
    MainCharacterData hero;
    hero.AddTimePlayed(30);
    hero.AddTimePlayed(-10);
    hero.AddTimePlayed(0);
    EXPECT_EQ(hero.GetTotalTimePlayed(), 30);
}

// Keys are compared as numbers: as text, 3 would sort after 12 and win.
TEST(MainCharacterData, DailyLoginSheetIsTheOneUnderTheHighestNumericKey) {
    MainCharacterData hero;
    EXPECT_EQ(hero.GetDailyLoginData(), nullptr);
    for (int32_t id : {3, 12, 0}) {
        DailyLoginData sheet;
        sheet.eventId = id;
        hero.AddNewDailyLoginData(std::move(sheet));
    }
    DailyLoginData duplicate;
    duplicate.eventId = 12;
    duplicate.timeGenerate = 99;
    hero.AddNewDailyLoginData(std::move(duplicate));
    ASSERT_NE(hero.GetDailyLoginData(), nullptr);
    EXPECT_EQ(hero.GetDailyLoginData()->eventId, 12);
    EXPECT_EQ(hero.GetDailyLoginData()->timeGenerate, 0) << "an existing key is not replaced";
    hero.GetDailyLoginDatas().Set("junk", DailyLoginData{});
    EXPECT_EQ(hero.GetDailyLoginData()->eventId, 12) << "keys that are no number are skipped";
}

class SubscriptionPeriods : public testing::Test {
protected:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kStart = 19000 * kDay;
    userdata_test::ManualGameClock clock{kStart + 3600};
};

// The day of purchase counts as the first, so 30 days bought at 01:00 on day D run through D+29
// and end at 00:00 of D+30, an hour short of 30 times 24 hours. An unbought period is returned
// again rather than followed by another.
TEST_F(SubscriptionPeriods, AFreshPeriodIsAppendedOnlyWhenNoneOrTheLastIsOver) {
    MainCharacterData hero;
    NewSubscribePackageBoughtData& first = hero.GetNewSubscriptionPackageBoughtData();
    EXPECT_EQ(&hero.GetNewSubscriptionPackageBoughtData(), &first) << "an unbought period stays current";
    first.boughtTime = static_cast<int32_t>(kStart + 3600);
    first.dayCount = 30;
    clock.Set(kStart + 29 * kDay + 80000);  // day D+29: the last day
    EXPECT_EQ(hero.GetNewSubscriptionPackageBoughtData().DayRemaining(kStart + 29 * kDay), 0);
    EXPECT_EQ(&hero.GetNewSubscriptionPackageBoughtData(), &first);
    clock.Set(kStart + 30 * kDay);  // 00:00 of day D+30
    NewSubscribePackageBoughtData& second = hero.GetNewSubscriptionPackageBoughtData();
    // Zero marks a new period, since the first one's boughtTime was set above.
    EXPECT_EQ(second.boughtTime, 0);
}

// Bought at 23:59 for one day, the period has 0 days remaining 86399 seconds later and is expired
// at 86400. Counting calendar days would end it after one minute.
TEST_F(SubscriptionPeriods, TheOldGenerationCountsElapsed24HourPeriods) {
    SubscribePackageBoughtData period;
    period.boughtTime = static_cast<int32_t>(kStart + kDay - 60);  // 23:59
    period.dayCount = 1;
    EXPECT_EQ(period.DayRemaining(kStart + 2 * kDay - 61), 0);
    EXPECT_TRUE(period.IsExpired(kStart + 2 * kDay - 60));
}

class FakeEvents : public LiveEventIds {
public:
    std::string CurrentDemonInvasionEventId() const override { return "invasion-7"; }
    std::string CurrentWarEventId() const override { return "war-3"; }
};

TEST(MainCharacterData, EventRecordsFollowTheCurrentEvents) {
    MainCharacterData hero;
    EXPECT_EQ(hero.GetEventWarData(), hero.GetOldEventWarData()) << "no war record for the event: the old one";
    hero.RemoveDemonInvasionData();
    EXPECT_EQ(hero.GetDemonInvasionData().eventId, "_old") << "no events feature: the plain id";

    core::Service::Set<LiveEventIds>(std::make_shared<FakeEvents>());
    // Removal clears the way for a record under the current event: the hero has not joined until
    // GetDemonInvasionData creates one with that id.
    hero.RemoveDemonInvasionData();
    EXPECT_FALSE(hero.IsJoinedDemonInvasion("invasion-7"));
    EXPECT_EQ(hero.GetDemonInvasionData().eventId, "invasion-7");
    EXPECT_TRUE(hero.IsJoinedDemonInvasion("invasion-7"));
    hero.AddNewEventWarData(EventWarData("war-3"));
    ASSERT_NE(hero.GetEventWarData(), nullptr);
    EXPECT_EQ(hero.GetEventWarData()->eventId, "war-3");
    // The war-3 record exists and the service still names war-3, yet changing this id sends
    // GetEventWarData back to the old record.
    hero.eventWarLastestId = "war-1";
    EXPECT_EQ(hero.GetEventWarData(), hero.GetOldEventWarData());
    hero.RemoveOldEventWarData();
    EXPECT_EQ(hero.GetEventWarData(), nullptr);
    core::Service::Unset<LiveEventIds>();
}

TEST(MainCharacterData, DeviceIdKeepsTheFirstOne) {
    MainCharacterData hero;
    // An empty id does not count as the first one.
    hero.SetDeviceId("");
    hero.SetDeviceId("first");
    hero.SetDeviceId("second");
    EXPECT_EQ(hero.GetDeviceId(), "first");
}

// Addresses are compared, so a second record created on a later call would show. The value 7 gets
// the crystal bank.
TEST(MainCharacterData, LazyRecordsAreCreatedOnceAndKept) {
    MainCharacterData hero;
    EXPECT_EQ(hero.GetInventoryData(), nullptr) << "filled at creation, never lazily";
    ShopVendorData& vendor = hero.GetShopVendorData();
    EXPECT_EQ(&hero.GetShopVendorData(), &vendor);
    EXPECT_EQ(&hero.GetPiggyBankData(PiggyBankType::SOUL), &hero.GetPiggyBankData(PiggyBankType::SOUL));
    EXPECT_NE(&hero.GetPiggyBankData(PiggyBankType::SOUL), &hero.GetPiggyBankData(PiggyBankType::CRYSTAL));
    EXPECT_EQ(&hero.GetPiggyBankData(static_cast<PiggyBankType>(7)), &hero.GetPiggyBankData(PiggyBankType::CRYSTAL));
}

// The time is set before the fetch because fetching is what hands it to the stores.
TEST(MainCharacterData, SeedStoresLearnTheCreationTimeWhenFetched) {
    MainCharacterData hero;
    hero.SetTimeCreateCharacter(1234);
    RandomSeedData& seeds = hero.GetRandomSeedData();
    EXPECT_EQ(seeds.craftRandomSeedData.timeCreateCharacter, 1234);
    EXPECT_EQ(seeds.rewardRandomSeedData.timeCreateCharacter, 1234);
}

TEST(MainCharacterData, LevelUpPackages) {
    MainCharacterData hero;
    EXPECT_EQ(hero.GetLastestLevelUpPackageBought(), nullptr);
    hero.BoughtNewLevelUpPackage(4);
    hero.BoughtNewLevelUpPackage(9);
    EXPECT_TRUE(hero.HasBoughtLevelUpPackageWithProductId(4));
    EXPECT_FALSE(hero.HasBoughtLevelUpPackageWithProductId(5));
    ASSERT_NE(hero.GetLastestLevelUpPackageBought(), nullptr);
    EXPECT_EQ(hero.GetLastestLevelUpPackageBought()->GetProductId(), 9);
}

}  // namespace
}  // namespace userdata
