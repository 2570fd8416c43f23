/*
 * Finds which product table sells a final SKU and returns its row with the family, the dollar
 * price and a hold on the table. FindPurchaseFamily asks the tables one after another and returns
 * at the first hit, so the order of its blocks decides who wins when two tables list the same SKU.
 * A table that isn't loaded is passed over, and its products then match nothing here. Families
 * whose rows are product infos go through MatchOf; heroes build their match by hand.
 */
#include "features/shop/purchase/PurchaseFamily.h"

#include <string>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"

namespace features {
namespace {

// Turns a table lookup into a match, so callers can pass a find result straight in: a null row
// becomes nullopt and the search goes on. The table arrives as a pointer to void because each
// family has its own config type; the shared pointer still counts as an owner and keeps the row's
// memory alive.
std::optional<PurchaseMatch> MatchOf(PurchaseFamily family, const config::IProductInfo* row,
                                     std::shared_ptr<const void> table) {
    if (!row) return std::nullopt;
    return PurchaseMatch{family, row->price, row, nullptr, std::move(table)};
}

}  // namespace

// Gives a fixed English name for a family. The views point at string literals, so they stay valid
// for the whole run. A new family needs its own case here, or it falls through to "unknown".
std::string_view PurchaseFamilyName(PurchaseFamily family) {
    using F = PurchaseFamily;
    switch (family) {
        case F::DemonPass: return "demon pass";
        case F::UnlockAllCharacters: return "unlock all characters";
        case F::FlashSaleOreRuneBundle: return "flash-sale ore-rune bundle";
        case F::CrystalProduct: return "crystal product";
        case F::BundlePackage: return "bundle package";
        case F::FirstTopUp: return "first top-up";
        case F::LevelUpPackage: return "level-up package";
        case F::SubscriptionPackage: return "subscription package";
        case F::Hero: return "hero";
        case F::PiggyBank: return "piggy bank";
        case F::DoubleExpPackage: return "double exp package";
        case F::FlashSaleItem: return "flash-sale item";
        case F::EventTokenProduct: return "event token product";
        case F::SeasonalSaleItem: return "seasonal sale item";
    }
    return "unknown";
}

std::optional<PurchaseMatch> FindPurchaseFamily(config::ConfigManager& tables, std::string_view sku) {
    using F = PurchaseFamily;
    // Without this check an empty SKU would equal a blank SKU field, and the first table with such
    // a row would claim the purchase.
    if (sku.empty()) return std::nullopt;
    if (auto demon = tables.GetConfig<config::EventDemonInvasionConfig>(); demon && demon->GetDemonPassSku() == sku)
        return MatchOf(F::DemonPass, &demon->GetDemonPassProductInfo(), demon);
    // One table serves four families. The two single packages are compared by their final SKU
    // first, then the crystal and bundle lists are searched.
    if (auto shop = tables.GetConfig<config::ShopConfig>()) {
        const auto* unlockAll = shop->GetUnlockAllCharactersPackageProductInfo();
        if (unlockAll && unlockAll->GetFinalSku() == sku) return MatchOf(F::UnlockAllCharacters, unlockAll, shop);
        const auto* oreRunes = shop->GetFlashSaleOreRuneBundleProductInfo();
        if (oreRunes && oreRunes->GetFinalSku() == sku) return MatchOf(F::FlashSaleOreRuneBundle, oreRunes, shop);
        if (auto match = MatchOf(F::CrystalProduct, shop->FindShopCrystalProductInfoBySku(sku), shop)) return match;
        if (auto match = MatchOf(F::BundlePackage, shop->FindBundlePackageProductInfoBySku(sku), shop)) return match;
    }
    if (auto firstTopUps = tables.GetConfig<config::FirstTimePurchaseConfig>()) {
        if (auto match = MatchOf(F::FirstTopUp, firstTopUps->FindPackageProductInfoBySku(sku), firstTopUps)) return match;
    }
    if (auto levelUps = tables.GetConfig<config::ShopNewLevelUpPackageConfig>()) {
        if (auto match = MatchOf(F::LevelUpPackage, levelUps->FindPackageProductInfoBySku(sku), levelUps)) return match;
    }
    if (auto subscriptions = tables.GetConfig<config::ShopNewSubscribePackageConfig>()) {
        if (auto match = MatchOf(F::SubscriptionPackage, subscriptions->FindShopPackProductInfoBySku(sku), subscriptions))
            return match;
    }
    if (auto heroes = tables.GetConfig<config::CharacterSelectionConfig>()) {
        // A hero row is no product info, so MatchOf can't take it: `product` stays null, `hero` is
        // set and the price comes from sellPrice.
        if (const auto* hero = heroes->FindCharacterElementInfoBySku(std::string(sku)))
            return PurchaseMatch{F::Hero, hero->sellPrice, nullptr, hero, heroes};
    }
    if (auto banks = tables.GetConfig<config::PiggyBankConfig>()) {
        if (auto match = MatchOf(F::PiggyBank, banks->GetPiggyBankItem(sku), banks)) return match;
    }
    if (auto doubleExp = tables.GetConfig<config::ShopDoubleExpPackageConfig>()) {
        if (auto match = MatchOf(F::DoubleExpPackage, doubleExp->FindShopPackProductInfoBySku(sku), doubleExp)) return match;
    }
    if (auto flashSale = tables.GetConfig<config::FlashSaleEventConfig>()) {
        if (auto match = MatchOf(F::FlashSaleItem, flashSale->FindItem(sku), flashSale)) return match;
    }
    if (auto eventShop = tables.GetConfig<config::EventShopConfig>()) {
        if (auto match = MatchOf(F::EventTokenProduct, eventShop->FindTokenProductBySku(sku), eventShop)) return match;
    }
    if (auto seasonal = tables.GetConfig<config::ShopBlackFridayConfig>()) {
        if (auto match = MatchOf(F::SeasonalSaleItem, seasonal->FindItem(sku), seasonal)) return match;
    }
    return std::nullopt;
}

}  // namespace features
