/*
 * Pins the clock or fills a remote config, then calls the shop helpers and compares their answers
 * row by row. The sale window and buff checks pass no current time: they depend on the
 * ManualClockScope alive at the call, so the scope must be built first. The remote checks hand a
 * filled RemoteConfig to FirebaseRemoteConfigUtils and expect either a pair of texts or no value.
 */
#include "config/shop/ShopUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "core/Errors.h"
#include "platform/cloud/RemoteConfig.h"
#include "support/config/ManualClockScope.h"

namespace config {
namespace GAME_FILE_LOCAL {

TEST(ShopUtilsTest, CurrenciesAreExactMemberNames) {
    EXPECT_EQ(ShopUtils::GetCurrency("Cash"), Currency::Cash);
    EXPECT_EQ(ShopUtils::GetCurrency("EventCoin"), Currency::EventCoin);
    try {
        // Names match by case, so "cash" is refused although "Cash" parses. The try block lets the
        // message be compared, and ADD_FAILURE catches the run in which nothing is thrown.
        ShopUtils::GetCurrency("cash");
        ADD_FAILURE() << "parsed";
    } catch (const core::FormatError& error) {
        EXPECT_STREQ(error.what(), "Requested value 'cash' was not found in enum 'Currency'");
    }
}

// Sets only the two window texts; the other fields of the bundle keep their defaults.
BundlePackageProductInfo Window(std::string start, std::string end) {
    BundlePackageProductInfo bundle;
    bundle.startTime = std::move(start);
    bundle.endTime = std::move(end);
    return bundle;
}

TEST(ShopUtilsTest, TheSaleWindowKeepsItsEndDayInFull) {
    struct Case {
        const char* now;
        const char* start;
        const char* end;
        bool inside;
    };
    // Both bounds are inclusive. An end of 2025-03-10T00:00:00 is moved on by a day to
    // 2025-03-11T00:00:00, which still sells, while one millisecond later does not.
    const Case cases[] = {
        // No window unless both texts are there.
        {"2020-01-01T00:00:00", "", "", true},
        {"2020-01-01T00:00:00", "2025-03-01T00:00:00", "", true},
        {"2040-01-01T00:00:00", "", "2025-03-10T00:00:00", true},
        // An end of midnight starting the 10th sells up to midnight ending it.
        {"2025-02-28T23:59:59.999", "2025-03-01T00:00:00", "2025-03-10T00:00:00", false},
        {"2025-03-01T00:00:00", "2025-03-01T00:00:00", "2025-03-10T00:00:00", true},
        {"2025-03-10T23:59:59", "2025-03-01T00:00:00", "2025-03-10T00:00:00", true},
        {"2025-03-11T00:00:00", "2025-03-01T00:00:00", "2025-03-10T00:00:00", true},
        {"2025-03-11T00:00:00.001", "2025-03-01T00:00:00", "2025-03-10T00:00:00", false},
        // The date alone and the day/month/year form read the same.
        {"2025-03-10T12:00:00", "2025-03-01", "10/03/2025", true},
        // An end that does not read closes the window; a start that does not
        // read opens it at once.
        {"2025-03-05T00:00:00", "2025-03-01T00:00:00", "never", false},
        {"2025-03-05T00:00:00", "someday", "2025-03-10T00:00:00", true},
    };
    for (const auto& c : cases) {
        // The scope lives for one pass of the loop, so each row is judged at its own time.
        const test_support::ManualClockScope clock(c.now);
        EXPECT_EQ(ShopUtils::IsValidTime(Window(c.start, c.end)), c.inside) << c.now << " " << c.start << " " << c.end;
    }
}

// A buff's time left is its purchase plus its days less now, while a whole
// second is left; a purchase time below 1 is no purchase.
TEST(ShopUtilsTest, TheDoubleExperienceBuffRunsForItsDaysFromThePurchase) {
    const test_support::ManualClockScope clock("2025-03-10T00:00:00");
    // The same moment as the clock text above in UTC: 20157 days of 86400 seconds since 1970. The
    // two must be changed together, because the purchase times below are offsets from this number.
    constexpr int32_t now = 1741564800;
    struct Case {
        const char* what;
        int32_t timePurchase;
        int32_t duration;
        int64_t left;
    };
    // For "a second left" the sum is now - 172800 + 1 + 172800 - now = 1. For "long over" it would
    // be minus 28 days, and the answer stops at 0 instead of going negative.
    const Case cases[] = {
        {"never bought", 0, 2, 0},
        {"bought now for two days", now, 2, 2 * 86400},
        {"a second left", now - 2 * 86400 + 1, 2, 1},
        {"just over", now - 2 * 86400, 2, 0},
        {"long over", now - 30 * 86400, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShopUtils::GetDoubleExpBuffTimeRemaining(c.timePurchase, c.duration), c.left) << c.what;
}

TEST(ShopUtilsTest, TheRemoteSaleWindowIsTwoTextsWithoutBlanks) {
    struct Case {
        const char* value;
        std::optional<std::pair<std::string, std::string>> window;
    };
    // The text must split at the bar into exactly two parts, so one part or three give no window.
    // The parts are not checked as dates at this stage: "a" and "b" pass.
    const Case cases[] = {
        {"2025-11-20T00:00:00 | 2025-11-30T00:00:00",
         std::make_pair(std::string("2025-11-20T00:00:00"), std::string("2025-11-30T00:00:00"))},
        {" a|b ", std::make_pair(std::string("a"), std::string("b"))},
        {"2025-11-20T00:00:00", std::nullopt},
        {"a|b|c", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new config for each row keeps the default of one row from reaching the next.
        platform::cloud::RemoteConfig remote;
        remote.SetDefaults({{std::string(FirebaseRemoteConfigUtils::SHOP_BLACK_FRIDAY_TIME), std::string(c.value)}});
        EXPECT_EQ(FirebaseRemoteConfigUtils::GetShopBlackFridayTime(&remote), c.window) << c.value;
    }
    // The built-in defaults must themselves split into a window, or a game without fetched values
    // would have none.
    platform::cloud::RemoteConfig shipped;
    shipped.SetDefaults(FirebaseRemoteConfigUtils::Defaults());
    EXPECT_EQ(FirebaseRemoteConfigUtils::GetShopBlackFridayTime(&shipped),
              std::make_pair(std::string("2025-01-01T00:00:00"), std::string("2035-01-01T00:00:00")));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
