/*
 * Turns a tapped consumable row into a payment followed by a grant. For souls, stamina and
 * boosters the command maps the row to one item, and PayAndGrant sends the price through the
 * payment signal with a closure that grants the item, announces success and saves. That closure
 * runs only when the payment side calls it, so nothing is granted on a refused payment. Crystals
 * take another path: the command records the view, reports the checkout and hands the sku to the
 * payment service, and grants nothing itself.
 */
#include "features/shop/BasicShopPurchases.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/economy/Sku.h"
#include "config/shop/ShopProductRows.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SaveAndLoadDataController.h"

namespace features {

namespace {

using userdata::ItemInfo;
using userdata::ItemType;

// How one kind of product is paid and granted.
struct PurchaseKind {
    // Used only in log lines, to tell which command failed in the code they share.
    const char* command;
    // Booked with the payment, while source and rewardReason below go with the grant, so the two
    // sides of a purchase can be traced separately.
    helpers::Reason payReason;
    const char* source;
    userdata::RewardReason rewardReason;
};

constexpr PurchaseKind kSoul{"BuySoulCmd", helpers::Reason::BuyShopSpecial, "Shop.Soul",
                             userdata::RewardReason::SoulProduct};
constexpr PurchaseKind kStamina{"BuyStaminaCmd", helpers::Reason::BuyShopStamina, "Shop.Stamina",
                                userdata::RewardReason::StaminaProduct};
constexpr PurchaseKind kSpecial{"BuySpecialItemCmd", helpers::Reason::BuyShopSpecial, "Shop.Special",
                                userdata::RewardReason::SpecialPackage};

// Pays the row, then grants the item, dispatches the success signal S and
// saves. A row whose currency does not read is logged and not bought.
template <class S>
void PayAndGrant(const ShopPurchaseServices& services, const PurchaseKind& kind, const config::IProductInfo& row,
                 ItemInfo item) {
    // Without a payment signal the purchase ends here; going on would have no way to charge the
    // price, and the grant must not run unpaid.
    if (!services.pay) {
        core::DLog::LogError(fmt::format("{0}: there is nothing to pay through", kind.command));
        return;
    }
    // The currency is read before the grant is built, so a row that throws here has neither
    // charged nor granted anything.
    config::Currency currency{};
    try {
        currency = config::ShopUtils::GetCurrency(row.currency);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: product {1}: {2}", kind.command, row.productId, failure.what()));
        return;
    }
    // Shared because std::function copies its closure: every copy then points at the same
    // immutable item, in the form the reward's list takes.
    auto granted = std::make_shared<const ItemInfo>(std::move(item));
    // Captures by value, since the payment may settle after this function and its command are
    // gone. The signals pointer is the exception: the copy does not own the binder, which must
    // outlive a pending grant.
    std::function<void()> grant = [services, kind, granted] {
        if (services.addReward)
            services.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
                std::vector<std::shared_ptr<const ItemInfo>>{granted}, [] {}, true, kind.source, kind.rewardReason));
        // Each step of the grant is optional on its own: an unbound success signal does not stop
        // the save that follows.
        if (services.signals != nullptr)
            if (const auto done = services.signals->TryGet<S>()) done->Dispatch();
        // Last, so that the save comes after the reward and the success signal have been
        // dispatched.
        if (services.save) services.save();
    };
    // The price is cut to a whole number here, so a fraction in the row would be dropped: 9.9 is
    // charged as 9.
    services.pay->Dispatch(currency, static_cast<int32_t>(row.price), std::move(grant), kind.payReason);
}

// Adds the bonus by its size: 100 with a bonus of 20 or of -20 gives 120 either way.
int32_t WithBonus(int32_t amount, int32_t bonus) { return amount + std::abs(bonus); }

}  // namespace

// Payment and reward signals are looked up once, here, and are null when unbound; PayAndGrant
// tests for both. The success signals are looked up through the binder only when a grant runs.
ShopPurchaseServices ShopPurchaseServices::From(const platform::inject::InjectionBinder& binder) {
    return {binder.TryGet<CheckAndConsumeResourcesToPurchaseSignal>(), binder.TryGet<app::AddRewardFromItemInfoSignal>(),
            [] {
                // The controller is fetched at each save and not when the services are gathered,
                // so it may be registered later than this command is made.
                if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
            },
            &binder};
}

ItemInfo SoulProductItem(const config::ShopSoulProductInfo& row) {
    return ItemInfo(ItemType::Soul, WithBonus(row.soul, row.bonus), 1);
}

ItemInfo StaminaProductItem(const config::ShopStaminaProductInfo& row) {
    // Only the dungeon type refills stamina; every other type falls to arena keys, so a new
    // stamina type needs its own case here.
    const ItemType type = row.StaminaType() == config::StaminaType::Dungeon ? ItemType::Stamina : ItemType::ArenaKey;
    return ItemInfo(type, WithBonus(row.stamina, row.bonus), 1);
}

std::optional<ItemInfo> SpecialProductItem(const config::ShopSpecialProductInfo& row) {
    ItemType type = ItemType::Invalid;
    // Maps the booster's kind in the row to the item type the inventory grants. A new booster
    // needs a case here, or it cannot be bought.
    switch (row.GetBoostItemType()) {
        case userdata::BoostItemType::HpPotion: type = ItemType::CommonHpPotion; break;
        case userdata::BoostItemType::BonusExpGainTicket: type = ItemType::ExpTicket; break;
        case userdata::BoostItemType::BonusSoulGainTicket: type = ItemType::SoulTicket; break;
        case userdata::BoostItemType::AutoTicket: type = ItemType::AutoTicket; break;
        // No item means no purchase: Execute calls PayAndGrant only when this function returns
        // one, so an unmapped booster is never charged.
        default: return std::nullopt;
    }
    return ItemInfo(type, WithBonus(row.quantity, row.bonus), 1);
}

BuySoulCmd::BuySoulCmd(const platform::inject::InjectionBinder& binder) : BuySoulCmd(ShopPurchaseServices::From(binder)) {}

void BuySoulCmd::Execute(const config::ShopSoulProductInfo* row) {
    // The item is built from the row before the payment is asked for, so the grant does not need
    // the row later.
    if (row != nullptr) PayAndGrant<OnBuySoulSuccessSignal>(services_, kSoul, *row, SoulProductItem(*row));
}

BuyStaminaCmd::BuyStaminaCmd(const platform::inject::InjectionBinder& binder)
    : BuyStaminaCmd(ShopPurchaseServices::From(binder)) {}

void BuyStaminaCmd::Execute(const config::ShopStaminaProductInfo* row) {
    if (row == nullptr) return;
    // Covers the mapping of the row to its item as well as the payment, so an exception from
    // either is logged with the product's id instead of leaving the command.
    try {
        PayAndGrant<OnBuyStaminaSuccessSignal>(services_, kStamina, *row, StaminaProductItem(*row));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: product {1}: {2}", kStamina.command, row->productId, failure.what()));
    }
}

BuySpecialItemCmd::BuySpecialItemCmd(const platform::inject::InjectionBinder& binder)
    : BuySpecialItemCmd(ShopPurchaseServices::From(binder)) {}

void BuySpecialItemCmd::Execute(const config::ShopSpecialProductInfo* row) {
    if (row == nullptr) return;
    try {
        // The item is worked out before any payment, and an empty result ends the purchase without
        // a log line.
        if (std::optional<ItemInfo> item = SpecialProductItem(*row))
            PayAndGrant<OnBuySpecialItemSuccessSignal>(services_, kSpecial, *row, std::move(*item));
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("{0}: product {1}: {2}", kSpecial.command, row->productId, failure.what()));
    }
}

// IsSet is asked before Get, so an unregistered payment service becomes a null pointer, which
// Execute reports when a purchase is tried.
BuyCrystalCmd::BuyCrystalCmd(const platform::inject::InjectionBinder& binder)
    : BuyCrystalCmd(core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr,
                    PackageGrantServices::From(binder).currentHero, binder.TryGet<services::Metric>()) {}

void BuyCrystalCmd::Execute(const config::ShopCrystalProductInfo* row) {
    if (row == nullptr) return;
    const std::string sku = row->GetFinalSku();
    // The view count and the checkout report need a hero, but the purchase does not: with no
    // current hero both are skipped and the store is still asked.
    if (userdata::MainCharacterData* hero = currentHero_ ? currentHero_() : nullptr) {
        // Counted even when no metric is bound; the returned count goes out with the checkout
        // event.
        const int32_t viewed = hero->IncreaseViewItemCount(sku, config::Sku::PREFIX());
        if (metric_) {
            // This ShopUtils is not the config::ShopUtils that PayAndGrant reads currencies with;
            // it supplies the currency code and price for the report.
            const ShopAnalyticsPrice money = ShopUtils::GetPriceLocalize(sku, row->price);
            metric_->SendShopCheckout(services::DefaultShopAndIapData::OfRunningGame(*hero), "crystal",
                                      std::to_string(row->productId), sku, money.currencyCode, money.price, viewed);
        }
    }
    if (!payments_) {
        core::DLog::LogError("BuyCrystalCmd: there is no store to buy through");
        return;
    }
    // A throw from the store ends here as a log line naming the sku; the view and the checkout
    // have already been recorded by then.
    try {
        payments_->BuyProduct(sku);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyCrystalCmd: {0}: {1}", sku, failure.what()));
    }
}

}  // namespace features
