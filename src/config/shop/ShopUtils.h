#pragma once

#include <string_view>

#include "config/enums/ShopEnums.h"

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
};

}  // namespace config
