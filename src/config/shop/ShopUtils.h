#pragma once

#include <cstdint>
#include <string_view>

#include "config/enums/ShopEnums.h"

namespace userdata {
class MainCharacterData;
}

namespace config {

struct BundlePackageProductInfo;

struct ShopUtils {
    // The Currency of an exact member name; any other text throws
    // core::FormatError.
    static Currency GetCurrency(std::string_view text);

    // Whether the bundle is on sale now (TimeUtils::CurrentUtcTime()): always
    // when either window text is empty, otherwise from its start up to the
    // end of its end day (the end plus one day, inclusive).
    static bool IsValidTime(const BundlePackageProductInfo& bundle);

    // Seconds left of a double-experience buff bought at `timePurchase`
    // (seconds) for `duration` days, now (TimeUtils::CurrentTimeInSecond());
    // 0 when never bought (a time below 1) or over.
    static int64_t GetDoubleExpBuffTimeRemaining(int32_t timePurchase, int32_t duration);
    // The same for the buff of the hero's purchase record.
    static int64_t GetDoubleExpBuffTimeRemaining(const userdata::MainCharacterData& mainCharacterData);
};

}  // namespace config
