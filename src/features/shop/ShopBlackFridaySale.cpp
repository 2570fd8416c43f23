/*
 * Sells the seasonal sale's items and records what was bought in the hero's Black Friday data.
 * BuyShopBlackFridayItemCmd checks the request and then splits: cash items go to the store, and
 * other currencies go through the pay signal with OnSaleItemPaid as the callback. A store purchase
 * is finished later by BuyShopBlackFridayItemSuccessCmd. Both endings share the same grant and
 * notification helpers, and both mark the item sold out before listeners are told.
 */
#include "features/shop/ShopBlackFridaySale.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "helpers/Reason.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ShopRecords.h"

namespace features {

namespace {

constexpr const char* kSaleGrantSource = "Shop.BlackFriday";

// The item info is copied into a new shared object, so the reward does not depend on the table row
// staying alive. Without an addReward signal nothing is granted.
void GrantSaleItem(const ShopPurchaseServices& purchase, const config::ShopBlackFridayItemProductInfo& row) {
    if (purchase.addReward)
        purchase.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<const userdata::ItemInfo>(row.GetItemInfo())},
            [] {}, true, kSaleGrantSource, userdata::RewardReason::ShopBlackFriday));
}

// A missing signal source or an unbound signal is passed over silently, so a purchase does not
// need a listening screen.
void TellSaleItemBought(const ShopPurchaseServices& purchase) {
    if (purchase.signals == nullptr) return;
    if (const auto signal = purchase.signals->TryGet<OnBuyShopBlackFridayItemSuccessSignal>()) signal->Dispatch();
}

// A video-point price of 3 asks for three payments of one video each; a crystal price of 500 asks
// for one payment of the whole amount.
int32_t SalePaymentsAsked(const config::ShopBlackFridayItemProductInfo& row, config::Currency currency) {
    return currency == config::Currency::VideoPoint ? static_cast<int32_t>(row.price) : 1;
}

// One payment made: counted, the item handed over once the payments reach
// what the row asks, then told and saved.
void OnSaleItemPaid(const BuyShopBlackFridayItemCmd::Services& services, int32_t productId, config::Currency currency) {
    // Everything is looked up again because the payment may finish after the day's list or the
    // tables were replaced; the callback keeps only the product id and the currency.
    userdata::MainCharacterData* hero = services.hero ? services.hero() : nullptr;
    const auto sale = services.sale ? services.sale() : nullptr;
    const config::ShopBlackFridayItemProductInfo* row = sale ? sale->GetItemProductInfo(productId) : nullptr;
    userdata::ShopBlackFridayItemData* item = hero != nullptr ? hero->GetShopBlackFridayData().FindItemData(productId) : nullptr;
    if (row == nullptr || item == nullptr) return;
    ++item->invest;
    // With a video price of 3, the first two payments leave invest at 1 and 2, and the third
    // reaches 3 and grants. In other currencies the first payment already meets the 1 asked.
    if (item->invest >= SalePaymentsAsked(*row, currency)) {
        GrantSaleItem(services.purchase, *row);
        item->soldOut = true;
    }
    // This also runs for a partial video payment, so screens can show the progress and the count
    // is saved.
    TellSaleItemBought(services.purchase);
    if (services.purchase.save) services.purchase.save();
}

}  // namespace

std::vector<userdata::ShopBlackFridayItemData> GenerateListShopBlackFridayItemsData(
    const config::ShopBlackFridayConfig& shopBlackFridayConfig) {
    std::vector<userdata::ShopBlackFridayItemData> items;
    for (const config::ShopBlackFridayItemProductInfo* row : shopBlackFridayConfig.GetListShopBlackFridayProductInfos())
        items.push_back(userdata::ShopBlackFridayItemData{.productId = row->productId});
    return items;
}

// The lambdas hold the binder by reference, so it must outlive the command and any payment
// callback, which copies these services. Hero and sale table are resolved at each call, but the
// payment service is fixed at construction and is null when none is set.
BuyShopBlackFridayItemCmd::BuyShopBlackFridayItemCmd(const platform::inject::InjectionBinder& binder)
    : BuyShopBlackFridayItemCmd(Services{
          .purchase = ShopPurchaseServices::From(binder),
          .hero = [&binder] { return WorldMapScreenServices::Of(binder).Hero(); },
          .sale = [&binder]() -> std::shared_ptr<const config::ShopBlackFridayConfig> {
              const auto configs = WorldMapScreenServices::Of(binder).Configs();
              return configs ? configs->GetConfig<config::ShopBlackFridayConfig>() : nullptr;
          },
          .payments = core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr,
      }) {}

void BuyShopBlackFridayItemCmd::Execute(int32_t productId) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto sale = services_.sale ? services_.sale() : nullptr;
    const config::ShopBlackFridayItemProductInfo* row = sale ? sale->GetItemProductInfo(productId) : nullptr;
    if (hero == nullptr || row == nullptr || hero->GetShopBlackFridayData().HasBoughtItem(productId)) {
        core::DLog::LogError(fmt::format("BuyShopBlackFridayItemCmd: product {0} cannot be bought now", productId));
        return;
    }
    try {
        const config::Currency currency = row->GetCurrency();
        if (currency == config::Currency::Cash) {
            // Nothing is marked or granted on this path; that waits for the store's delivery. A
            // missing store throws, so the catch below logs it with the product id.
            if (!services_.payments) throw std::runtime_error("there is no store to buy through");
            services_.payments->BuyProduct(row->GetFinalSku());
            return;
        }
        if (!services_.purchase.pay) throw std::runtime_error("there is nothing to pay through");
        // Video items charge 1 whatever the price, since the price is the number of videos.
        // Elsewhere 99.9 is charged as 99.
        const int32_t price = currency == config::Currency::VideoPoint ? 1 : static_cast<int32_t>(row->price);
        services_.purchase.pay->Dispatch(
            currency, price, [services = services_, productId, currency] { OnSaleItemPaid(services, productId, currency); },
            helpers::Reason::ShopBlackFriday);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyShopBlackFridayItemCmd: product {0}: {1}", productId, failure.what()));
    }
}

BuyShopBlackFridayItemSuccessCmd::BuyShopBlackFridayItemSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyShopBlackFridayItemSuccessCmd(ShopPurchaseServices::From(binder),
                                       [&binder] { return WorldMapScreenServices::Of(binder).Hero(); }) {}

// The entry is marked before the grant and the signal, so a screen refreshing on the signal
// already sees the item sold out. A null row or a missing hero leaves everything untouched.
void BuyShopBlackFridayItemSuccessCmd::Execute(std::shared_ptr<const config::ShopBlackFridayItemProductInfo> productInfo) {
    userdata::MainCharacterData* current = hero ? hero() : nullptr;
    if (!productInfo || current == nullptr) return;
    current->GetShopBlackFridayData().BoughtItem(productInfo->productId);
    GrantSaleItem(purchase, *productInfo);
    TellSaleItemBought(purchase);
}

}  // namespace features
