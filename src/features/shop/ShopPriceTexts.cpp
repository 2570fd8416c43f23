/*
 * Builds the price texts of shop products, a current price and a struck-through price before the
 * sale, and the plain price for analytics. The store's localized price is preferred; the
 * configured dollar price is the fallback.
 */
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "config/shop/IProductInfo.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "helpers/utils/TextUtils.h"

namespace features {

namespace {

constexpr const char* kDollars = "USD";

// The store's price of the SKU, when the run's store knows it.
bool StorePrice(std::string_view sku, LocalizedPriceInfo& price) {
    const auto payments = core::Service::Get<PaymentService>();
    return payments != nullptr && payments->LocalizedPrice(sku, price);
}

// The price before the discount: the sale undone, or the price itself when
// the sale leaves nothing to undo.
float BeforeSale(float price, float factor) { return factor > 0.0f ? price / factor : price; }

// The store price already includes the sale, so the old price is worked out backwards. The range
// check comes before the int32_t cast, which is undefined for values that do not fit; the caller
// catches the throw and uses the configured price.
ShopPriceTexts StoreTexts(const LocalizedPriceInfo& store, float factor) {
    const float before = BeforeSale(static_cast<float>(store.localizedPrice), factor);
    if (!std::isfinite(before) || std::fabs(before) >= 2147483648.0f)
        throw std::overflow_error(fmt::format("{0} is out of range", before));
    return {fmt::format("[b]{0} {1}", store.isoCurrencyCode, store.localizedPrice),
            fmt::format("[b][s]{0} {1}", store.isoCurrencyCode,
                        helpers::Utils::NumberQuantityFormat(static_cast<int32_t>(before)))};
}

}  // namespace

ShopPriceTexts ShopUtils::GetPriceLocalize(const config::IProductInfo& product) {
    return GetPriceLocalize(product.GetFinalSku(), product.price, product.sale);
}

// A sale of 20 gives a factor of 0.8, so 4.99 shows an old price of 6.2375 rounded to 6. A sale of
// 100 gives factor 0, and the price itself is used. A store price in USD also takes the configured
// texts.
ShopPriceTexts ShopUtils::GetPriceLocalize(std::string_view sku, double priceConfig, double sale) {
    const auto factor = static_cast<float>((100.0 - sale) / 100.0);
    LocalizedPriceInfo store;
    if (StorePrice(sku, store) && store.isoCurrencyCode != kDollars) {
        try {
            return StoreTexts(store, factor);
        } catch (const std::exception& failure) {
            core::DLog::LogException(failure);
        }
    }
    // The default rounding mode takes a half to the even neighbour.
    const float before = std::nearbyint(BeforeSale(static_cast<float>(priceConfig), factor));
    return {fmt::format("[b]${0}", priceConfig), fmt::format("[b][s]${0}", static_cast<int64_t>(before))};
}

// Unlike the display texts, this returns the store's price in USD too, as a number with no sale
// undone.
ShopAnalyticsPrice ShopUtils::GetPriceLocalize(std::string_view sku, double priceConfig) {
    LocalizedPriceInfo store;
    if (StorePrice(sku, store)) return {store.localizedPrice, store.isoCurrencyCode};
    return {priceConfig, kDollars};
}

}  // namespace features
