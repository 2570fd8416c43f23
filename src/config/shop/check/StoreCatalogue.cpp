/*
 * Flattens the product rows of many tables into one list and then holds that list against the SKU
 * rules. StoreCatalogue gathers: it asks the ConfigManager for one table after another and lets
 * CatalogueBuilder turn each row into a CatalogueProduct. CheckStoreCatalogue judges the finished
 * list without knowing the tables, which is what lets it find a SKU shared between two of them.
 * The order of gathering matters only for the findings: of two rows with one SKU, the later is
 * reported and the earlier is named as its holder.
 */
#include "config/shop/check/StoreCatalogue.h"

#include <map>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/enums/EnumText.h"
#include "config/enums/ShopEnums.h"
#include "config/liveops/EventConfig.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/liveops/EventShopConfig.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopVendorConfig.h"

namespace config {
namespace {

// Collects rows of unrelated types into one list. Being a template, Add takes any row type that
// has currency, sku and GetFinalSku(), with no common base needed.
class CatalogueBuilder {
public:
    template <class Row>
    void Add(const std::string& table, const char* dictionary, const OrderedMap<Row>& rows) {
        for (const auto& [key, row] : rows) {
            // The four values fill CatalogueProduct by position. All are texts, so swapping sku
            // and the final SKU would still compile and spoil the rules. The place reads like:
            // ShopConfig shopPet row '3'.
            products.push_back({fmt::format("{0} {1} row '{2}'", table, dictionary, key), row.currency, row.sku,
                                row.GetFinalSku()});
        }
    }

    std::vector<CatalogueProduct> products;
};

}  // namespace

// A table for which GetConfig gives null adds no rows and no finding. A new table that sells must
// be added here, or its SKUs are not compared with the others.
std::vector<CatalogueProduct> StoreCatalogue(ConfigManager& configs) {
    CatalogueBuilder catalogue;
    if (auto shop = configs.GetConfig<ShopConfig>()) {
        const std::string table = "ShopConfig";
        catalogue.Add(table, "shopCrystal", shop->shopCrystal);
        catalogue.Add(table, "shopSoul", shop->shopSoul);
        catalogue.Add(table, "shopStamina", shop->shopStamina);
        catalogue.Add(table, "shopSpecial", shop->shopSpecial);
        catalogue.Add(table, "shopLimitedTime", shop->shopLimitedTime);
        catalogue.Add(table, "shopBeginner", shop->shopBeginner);
        catalogue.Add(table, "shopEquipment", shop->shopEquipment);
        catalogue.Add(table, "shopRune", shop->shopRune);
        catalogue.Add(table, "shopCostume", shop->shopCostume);
        catalogue.Add(table, "shopPet", shop->shopPet);
        catalogue.Add(table, "shopSubscription", shop->shopSubscription);
        catalogue.Add(table, "shopGrowth", shop->shopGrowth);
        catalogue.Add(table, "shopPack", shop->shopPack);
        catalogue.Add(table, "shopTreasure", shop->shopTreasure);
        catalogue.Add(table, "shopBundles", shop->shopBundles);
        catalogue.Add(table, "unlockAllCharactersPackage", shop->unlockAllCharactersPackage);
        catalogue.Add(table, "flashSaleOreRuneBundle", shop->flashSaleOreRuneBundle);
    }
    if (auto vendor = configs.GetConfig<ShopVendorConfig>()) catalogue.Add("ShopVendorConfig", "items", vendor->items);
    if (auto levelUps = configs.GetConfig<ShopNewLevelUpPackageConfig>()) {
        catalogue.Add("ShopNewLevelUpPackageConfig", "productInfos", levelUps->ProductInfos());
    }
    if (auto subscriptions = configs.GetConfig<ShopNewSubscribePackageConfig>()) {
        catalogue.Add("ShopNewSubscribePackageConfig", "productInfos", subscriptions->ProductInfos());
    }
    if (auto doubleExp = configs.GetConfig<ShopDoubleExpPackageConfig>()) {
        catalogue.Add("ShopDoubleExpPackageConfig", "productInfos", doubleExp->productInfos);
    }
    if (auto firstTopUps = configs.GetConfig<FirstTimePurchaseConfig>()) {
        catalogue.Add("FirstTimePurchaseConfig", "productInfos", firstTopUps->ProductInfos());
    }
    if (auto banks = configs.GetConfig<PiggyBankConfig>()) {
        catalogue.Add("PiggyBankConfig", "soul", banks->soul);
        catalogue.Add("PiggyBankConfig", "crystal", banks->crystal);
    }
    if (auto flashSale = configs.GetConfig<FlashSaleEventConfig>()) {
        catalogue.Add("FlashSaleEventConfig", "items", flashSale->items);
    }
    if (auto seasonalSale = configs.GetConfig<ShopBlackFridayConfig>()) {
        catalogue.Add("ShopBlackFridayConfig", "items", seasonalSale->items);
    }
    if (auto events = configs.GetConfig<EventConfig>()) {
        catalogue.Add("EventConfig", "doravRequestPacks", events->doravRequestPacks);
    }
    if (auto tokenShop = configs.GetConfig<EventShopConfig>()) {
        catalogue.Add("EventShopConfig", "shopToken", tokenShop->shopToken);
    }
    if (auto invasion = configs.GetConfig<EventDemonInvasionConfig>()) {
        catalogue.Add("EventDemonInvasionConfig", "shop", invasion->shop);
    }
    if (auto heroes = configs.GetConfig<CharacterSelectionConfig>()) {
        for (const auto& [key, hero] : heroes->info) {
            // Heroes not on sale are left out, so a missing sku on them is not reported.
            if (!hero.enableSell) continue;
            // Hero rows are given their currency here. The text must match the Currency member
            // exactly enough to parse, since it is what brings heroes under the sku rules.
            catalogue.products.push_back(
                {fmt::format("CharacterSelectionConfig info row '{0}'", key), "Cash", hero.sku, hero.SkuFinal()});
        }
    }
    // The list is a member of a local object, which a plain return would copy; the explicit move
    // avoids that.
    return std::move(catalogue.products);
}

// Gives at most one finding per product: each failed rule ends the work on that row, so a row with
// an unknown currency is not also judged by its sku.
void CheckStoreCatalogue(const std::vector<CatalogueProduct>& catalogue, Findings& findings) {
    // Holds the first product seen for each final SKU. The pointers refer into `catalogue`, which
    // stays unchanged during the loop.
    std::map<std::string, const CatalogueProduct*> bySku;
    for (const auto& product : catalogue) {
        const auto currency = TryParseEnum<Currency>(product.currency);
        if (!currency) {
            findings.push_back(fmt::format("{0}: the currency '{1}' is no Currency", product.where, product.currency));
            continue;
        }
        // Products in other currencies end here with or without a finding, so their final SKUs do
        // not take part in the uniqueness test.
        if (*currency != Currency::Cash) {
            if (!product.sku.empty()) {
                findings.push_back(fmt::format("{0}: only store products carry a sku; it costs {1}", product.where,
                                               product.currency));
            }
            continue;
        }
        // Leaving early keeps products without a sku out of the map, where they could collide with
        // one another and be reported a second time.
        if (product.sku.empty()) {
            findings.push_back(fmt::format("{0}: a store product needs a sku", product.where));
            continue;
        }
        // emplace leaves an existing entry alone. If rows A, B and C share a final SKU, B and C
        // are reported and both findings name A.
        const auto [held, added] = bySku.emplace(product.finalSku, &product);
        if (!added) {
            findings.push_back(fmt::format("{0}: the final SKU '{1}' is also the one of {2}", product.where,
                                           product.finalSku, held->second->where));
        }
    }
}

}  // namespace config
