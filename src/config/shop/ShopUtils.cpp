/*
 * Answers whether a bundle is on sale, how long a double-experience buff still runs and which
 * currency a text names. It holds no state; the time answers depend on the clock at the call.
 */
#include "config/shop/ShopUtils.h"

#include <cstdint>

#include "config/shop/BundlePackageProductInfo.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/TimeUtils.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace config {
namespace {

constexpr int64_t kSaleWindowDayMs = 86'400'000;

}  // namespace

Currency ShopUtils::GetCurrency(std::string_view text) { return helpers::EnumParseUtils::ParseStrict<Currency>(text); }

bool ShopUtils::IsValidTime(const BundlePackageProductInfo& bundle) {
    if (!bundle.IsValidStartTime() || !bundle.IsValidEndTime()) return true;
    const helpers::DateTime now = helpers::TimeUtils::CurrentUtcTime();
    // An end time of 10 May 00:00 keeps the bundle on sale up to and including 11 May 00:00.
    const helpers::DateTime lastMoment =
        helpers::DateTime::FromMilliseconds(bundle.GetEndTime().MillisecondsSince1970() + kSaleWindowDayMs);
    return now >= bundle.GetStartTime() && now <= lastMoment;
}

int64_t ShopUtils::GetDoubleExpBuffTimeRemaining(int32_t timePurchase, int32_t duration) {
    return userdata::DoubleExpBoughtData::SecondsLeft(timePurchase, duration, helpers::TimeUtils::CurrentTimeInSecond());
}

// Only unpacks the hero's record, so both overloads share one calculation.
int64_t ShopUtils::GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData) {
    const userdata::DoubleExpBoughtData& buff = mainCharacterData.GetDoubleExpBoughtData();
    return GetDoubleExpBuffTimeRemaining(buff.timePurchased, buff.duration);
}

}  // namespace config
