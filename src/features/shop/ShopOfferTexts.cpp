/*
 * Implements the ShopUtils helpers that turn a day count into localized text, pick the first-time
 * purchase product to show and tell whether a bundle is time-limited.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "features/shop/ShopUtils.h"

namespace features {

namespace {

constexpr int32_t kDaysInYear = 365;
constexpr int32_t kDaysInMonth = 30;

std::string Count(int32_t number, const char* key) {
    return fmt::format("{0} {1}", number, av::LocalizationText::GetString(key, true));
}

}  // namespace

// Uses 365-day years and 30-day months: 400 days give 1 year, then the remaining 35 give 1 month
// and 5 days. Zero parts are left out, so 0 days give an empty text.
std::string ShopUtils::ConvertDayToString(int32_t day) {
    std::string text;
    if (day > kDaysInYear - 1) text += Count(day / kDaysInYear, "YEARS");
    day %= kDaysInYear;
    if (day > kDaysInMonth - 1) text += Count(day / kDaysInMonth, "MONTH");
    if (day % kDaysInMonth >= 1) text += Count(day % kDaysInMonth, "DAYS");
    return text;
}

config::FirstTimePurchaseProductInfo ShopUtils::GetPriorityProduct(
    const std::vector<const config::FirstTimePurchaseProductInfo*>& products) {
    const config::FirstTimePurchaseProductInfo* best = nullptr;
    // The highest order wins, and on a tie the earlier product stays. Null entries are skipped;
    // with none left, a default product is returned.
    for (const config::FirstTimePurchaseProductInfo* product : products)
        if (product != nullptr && (best == nullptr || product->order > best->order)) best = product;
    return best != nullptr ? *best : config::FirstTimePurchaseProductInfo{};
}

bool ShopUtils::IsLimitedByTime(const config::BundlePackageProductInfo& row) {
    return row.IsValidEndTime() && row.IsValidStartTime();
}

}  // namespace features
