/*
 * Checks how the shop's purchase records change from call to call. The buff purchases run in
 * sequence on one record, so each row's expected result depends on the rows before it. The
 * countdown rows are independent, since that calculation is static and takes all its inputs as
 * arguments. The flash sale test takes one record through generate, buy, refresh and generate
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::DoubleExpBoughtData;
using userdata::FlashSaleEventData;

constexpr int32_t kStart = 1'780'000'000;
constexpr int32_t kHour = 3600;

// Purchases of the double-experience buff one after the other, each with
// the record it must leave.
struct BuffPurchase {
    const char* what;
    int32_t at;
    int32_t days;
    int32_t timePurchased;
    int32_t duration;
};

TEST(DoubleExpBoughtDataTest, APurchaseExtendsARunningBuffAndRestartsOneThatRanOut) {
    // Row order matters. At 36 hours the two days bought so far run to hour 48, so the purchase
    // extends them to three. Two more days at the last second of hour 72 make five, ending at hour
    // 120, so hour 200 restarts with a duration of 1, not 6.
    const BuffPurchase kPurchases[] = {
        {"the first starts now", kStart, 1, kStart, 1},
        {"twelve hours on, it extends from the first start", kStart + 12 * kHour, 1, kStart, 2},
        {"36 hours on, two days still run: extended, not restarted", kStart + 36 * kHour, 1, kStart, 3},
        {"the last second of the three days still counts", kStart + 72 * kHour - 1, 2, kStart, 5},
        {"after it ran out, a new buff starts now", kStart + 200 * kHour, 1, kStart + 200 * kHour, 1},
    };
    DoubleExpBoughtData buff;
    for (const BuffPurchase& p : kPurchases) {
        SCOPED_TRACE(p.what);
        buff.Purchase(p.at, p.days);
        EXPECT_EQ(buff.timePurchased, p.timePurchased);
        EXPECT_EQ(buff.duration, p.duration);
    }
}

TEST(DoubleExpBoughtDataTest, SecondsLeftIsNoneWithoutAStartAndNeverBelowZero) {
    struct Case {
        const char* what;
        int32_t timePurchased;
        int32_t duration;
        int64_t now;
        int64_t left;
    };
    // One day is 86400 seconds, so 86399 seconds in leaves 1 and 86400 leaves 0. Ten days in, the
    // plain difference would be -777600, which must come back as 0.
    const Case kCases[] = {
        {"no buff", 0, 5, kStart, 0},
        {"just started", kStart, 1, kStart, 86400},
        {"one second before its end", kStart, 1, kStart + 86399, 1},
        {"at its end", kStart, 1, kStart + 86400, 0},
        {"long after", kStart, 1, kStart + 10 * 86400, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(DoubleExpBoughtData::SecondsLeft(c.timePurchased, c.duration, c.now), c.left) << c.what;
    }
}

TEST(FlashSaleEventDataTest, ANewSaleForgetsWhatWasBoughtAndARefreshKeepsIt) {
    FlashSaleEventData sale;
    EXPECT_EQ(sale.endTime, 0);
    EXPECT_EQ(sale.nexTimeAppear, 0);
    EXPECT_TRUE(sale.itemIds.empty());
    EXPECT_TRUE(sale.itemHasBought.empty());

    sale.GenerateNewData({4, 8, 15}, kStart + kHour, kStart + 2 * kHour);
    // Bought twice, kept twice.
    sale.BoughtItem(8);
    sale.BoughtItem(8);
    EXPECT_EQ(sale.itemHasBought, (std::vector<int32_t>{8, 8}));
    EXPECT_TRUE(sale.HasBought(8));
    EXPECT_FALSE(sale.HasBought(4));

    // A refresh replaces only the offered ids: 8 is no longer listed yet still counts as bought,
    // and both times stay.
    sale.RefreshListItem({16, 23});
    EXPECT_EQ(sale.itemIds, (std::vector<int32_t>{16, 23}));
    EXPECT_TRUE(sale.HasBought(8));
    EXPECT_EQ(sale.endTime, kStart + kHour);
    EXPECT_EQ(sale.nexTimeAppear, kStart + 2 * kHour);

    sale.GenerateNewData({42}, kStart + 3 * kHour, kStart + 4 * kHour);
    EXPECT_EQ(sale.itemIds, (std::vector<int32_t>{42}));
    EXPECT_FALSE(sale.HasBought(8));
    EXPECT_EQ(sale.endTime, kStart + 3 * kHour);
    EXPECT_EQ(sale.nexTimeAppear, kStart + 4 * kHour);
}

}  // namespace GAME_FILE_LOCAL
