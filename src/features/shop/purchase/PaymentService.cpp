/*
 * Gathers the SKUs of the product tables, starts the store over them and passes purchases through
 * it one at a time. Init or InitWithSkus comes first: it hooks the purchaser's callbacks to
 * OnInitResult and OnPurchaseResult, and BuyProduct throws until a successful init result has come
 * in. BuyProduct then holds the in-progress flag until OnPurchaseResult clears it, records a valid
 * product in the user data and calls the purchase listener.
 */
#include "features/shop/purchase/PaymentService.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/economy/Sku.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "core/DLog.h"
#include "platform/Error.h"
#include "userdata/UserData.h"

namespace features {

namespace {

template <class Table, class Skus>
void Append(config::ConfigManager& configManager, std::vector<std::string>& skus, Skus list) {
    // A table that GetConfig does not find adds nothing, and the other tables are still read.
    if (const auto table = configManager.GetConfig<Table>()) {
        // A row without a sku (a free hero, a product not sold for money)
        // gives the bare prefix: nothing the store sells.
        for (const std::string& sku : list(*table))
            if (sku != config::Sku::PREFIX() && !sku.empty()) skus.push_back(sku);
    }
}

}  // namespace

PaymentService::PaymentService(std::shared_ptr<platform::store::StoreModule> module, Purchaser::Later later)
    : purchaser(std::move(module), std::move(later)) {
    // The pre-buy callbacks are never empty.
    onPreBuy.emplace(nextPreBuyHandle++, [](const std::string&, float) {});
}

std::vector<std::string> PaymentService::GetSkus(config::ConfigManager& configManager) {
    std::vector<std::string> skus;
    Append<config::ShopConfig>(configManager, skus, [](const auto& t) { return t.ShowAllSkus(); });
    Append<config::ShopNewLevelUpPackageConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::FirstTimePurchaseConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::ShopNewSubscribePackageConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::CharacterSelectionConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::PiggyBankConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::ShopDoubleExpPackageConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::FlashSaleEventConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    Append<config::EventShopConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    // This table yields a single SKU, wrapped in a vector so that Append can loop over it like the
    // others.
    Append<config::EventDemonInvasionConfig>(configManager, skus,
                                             [](const auto& t) { return std::vector<std::string>{t.GetDemonPassSku()}; });
    Append<config::ShopBlackFridayConfig>(configManager, skus, [](const auto& t) { return t.GetAllSkus(); });
    return skus;
}

void PaymentService::Init(config::ConfigManager& configManager, std::shared_ptr<userdata::UserData> data) {
    InitWithSkus(GetSkus(configManager), std::move(data));
}

void PaymentService::InitWithSkus(const std::vector<std::string>& skus, std::shared_ptr<userdata::UserData> data) {
    userData = std::move(data);
    // Both callbacks are set before the purchaser starts, so that no result finds them missing.
    // They capture this, so the service must stay at one address while the purchaser can call
    // them.
    purchaser.ListenToInitResult([this](bool success, std::string error) { OnInitResult(success, std::move(error)); });
    purchaser.ListenToPurchaseResult([this](bool success, const platform::store::Product& product, std::string error,
                                            bool valid) { OnPurchaseResult(success, product, std::move(error), valid); });
    // The store lists each product once.
    std::vector<std::string> catalogue;
    // The first occurrence keeps its place: a, b, a becomes a, b.
    for (const std::string& sku : skus)
        if (std::find(catalogue.begin(), catalogue.end(), sku) == catalogue.end()) catalogue.push_back(sku);
    // Reads the member, because data was moved from above and is now null.
    purchaser.InitializePurchasing(std::move(catalogue), std::make_unique<DefaultReceiptData>(userData));
}

void PaymentService::UpdateUserData(std::shared_ptr<userdata::UserData> data) {
    purchaser.UpdateReceiptData(std::make_unique<DefaultReceiptData>(std::move(data)));
}

// Handle 0 went to the constructor's empty callback, so the first listener gets 1 and the next 2;
// erasing 1 does not free it for reuse. The map is ordered by handle, so listeners run in the
// order they were added.
int32_t PaymentService::ListenToOnPreBuy(PreBuyListener listener) {
    onPreBuy.emplace(nextPreBuyHandle, std::move(listener));
    return nextPreBuyHandle++;
}

bool PaymentService::LocalizedPrice(std::string_view productId, LocalizedPriceInfo& price) const {
    const bool found = purchaser.LocalizedPrice(productId, price);
    if (found)
        core::DLog::Log(fmt::format("LocalizedPrice {0}, {1}, {2}, {3}", productId, price.isoCurrencyCode,
                                    price.localizedPrice, price.localizedPriceString));
    return found;
}

void PaymentService::BuyProduct(std::string_view id) {
    core::DLog::Log(fmt::format("BuyProduct: {0}", id));
    // Both checks throw before the flag is set, so a refused call leaves the state as it was.
    if (!initSuccessful) throw platform::Error("Payment service is unsuccessfully inited, error: " + initError);
    if (isPurchaseInProgress) throw platform::Error("Purchase is in progress. Please wait for it to be completed.");
    // Set before the listeners run: one that calls BuyProduct again gets the in-progress error
    // instead of a second purchase.
    isPurchaseInProgress = true;
    LocalizedPriceInfo price;
    // A product without a known price skips the listeners, but the purchase still goes ahead.
    if (LocalizedPrice(id, price))
        for (const auto& [handle, listener] : onPreBuy) listener(price.isoCurrencyCode, static_cast<float>(price.localizedPrice));
    purchaser.BuyProductID(id);
}

void PaymentService::OnPurchaseResult(bool success, const platform::store::Product& product, std::string error,
                                      bool isPurchaseValid) {
    // Cleared before the listener is called, so that the listener may start the next purchase
    // itself.
    isPurchaseInProgress = false;
    // The validity flag decides here, not success. The record is made first, so the listener runs
    // with the product already added to the user data.
    if (isPurchaseValid && userData)
        userData->AddValidPurchasedProduct(userdata::PurchasedProduct(product.definition.storeSpecificId, product.receipt));
    if (purchaseListener) purchaseListener(success, product, std::move(error), PurchaseValidationResult(isPurchaseValid));
}

void PaymentService::OnInitResult(bool success, std::string error) {
    initSuccessful = success;
    initError = std::move(error);
    if (initListener) initListener(success, initError);
}

}  // namespace features
