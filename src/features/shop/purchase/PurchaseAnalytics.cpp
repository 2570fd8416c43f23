/*
 * Describes a purchase by the names its analytics events use, then sends those events.
 * PurchaseReportOf turns a match into a report, or into nothing for families that have none;
 * SendPurchaseAnalytics takes a report with the price paid. It sends the buy event the report
 * picks, raises the hero's purchase counters, then sends the purchased event and last the social
 * one. That order matters, since the purchased event carries what the counters return. Test
 * accounts send and count nothing, and a standard exception while sending is logged, not passed
 * on.
 */
#include "features/shop/purchase/PurchaseAnalytics.h"

#include <exception>

#include <fmt/format.h>

#include "config/economy/Sku.h"
#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/OnPurchaseResultCommand.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "helpers/EnumNames.h"
#include "platform/settings/Settings.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/FacebookSocial.h"
#include "userdata/cloud/TestAccount.h"

namespace features {

namespace {

using BuyEvent = PurchaseReport::BuyEvent;

// The cast is unchecked: Row must be the type this family's match carries, and product must not be
// null. A wrong type still compiles and is undefined behaviour, so a case and its row type have to
// change together.
template <class Row>
const Row& MatchedRow(const PurchaseMatch& match) {
    return static_cast<const Row&>(*match.product);
}

// A package row named by its good name: the same name everywhere.
PurchaseReport GoodNamedReport(BuyEvent buyEvent, const char* category, const std::string& goodName, std::string sku) {
    // With BuyEvent::None the buy name stays empty, as no buy event will read it; the category,
    // purchased and social names are filled all the same.
    return {buyEvent, buyEvent == BuyEvent::None ? std::string() : goodName, false, category, goodName, goodName,
            std::move(sku)};
}

}  // namespace

// The item id is the matched row's own final SKU where a case reads a row; the two fixed packages
// and the hero use storeSku instead.
std::optional<PurchaseReport> PurchaseReportOf(const PurchaseMatch& match, std::string_view storeSku) {
    using F = PurchaseFamily;
    const std::string store(storeSku);
    switch (match.family) {
        case F::UnlockAllCharacters:
            return PurchaseReport{BuyEvent::Hero, "unlock_all_characters", false, "unlock_all_characters_package",
                                  "unlock_all_characters", "unlock_all_characters", store};
        case F::FlashSaleOreRuneBundle:
            return PurchaseReport{BuyEvent::Hero, "flash_sale_ore_rune_bundle", false, "flash_sale_ore_rune_bundle",
                                  "flash_sale_ore_rune_bundle", "flash_sale_ore_rune_bundle", store};
        case F::CrystalProduct: {
            const auto& row = MatchedRow<config::ShopCrystalProductInfo>(match);
            // A row of 500 crystals is named crystal in the buy and purchased events, and only its
            // social name, Crystal_500, tells the amount.
            return PurchaseReport{BuyEvent::Resource, "crystal", false, "resources", "crystal",
                                  fmt::format("Crystal_{0}", row.crystal), row.GetFinalSku()};
        }
        case F::BundlePackage: {
            const auto& row = MatchedRow<config::BundlePackageProductInfo>(match);
            PurchaseReport report = GoodNamedReport(BuyEvent::PackageBundle, "bundle", row.goodName, row.GetFinalSku());
            report.appendCharacterPostfix = row.appendPostfixForMetric;
            return report;
        }
        case F::FirstTopUp: {
            const auto& row = MatchedRow<config::FirstTimePurchaseProductInfo>(match);
            return GoodNamedReport(BuyEvent::None, "first_time", row.goodName, row.GetFinalSku());
        }
        case F::LevelUpPackage: {
            const auto& row = MatchedRow<config::NewLevelUpPackageProductInfo>(match);
            PurchaseReport report = GoodNamedReport(BuyEvent::PackageBundle, "level_up", row.goodName, row.GetFinalSku());
            // Only the buy event gets this common name; the purchased and social events keep the
            // row's goodName.
            report.buyGoodName = "level_up";
            return report;
        }
        case F::SubscriptionPackage: {
            const auto& row = MatchedRow<config::NewSubscribePackageProductInfo>(match);
            // The buy and social events write "subcribe_", the purchased one
            // "subscribe_": the reports have always been read so.
            const std::string reported = fmt::format("subcribe_{0}", row.day);
            // For a row whose day is 30, reported is subcribe_30 and the purchased name is
            // subscribe_30.
            return PurchaseReport{BuyEvent::PackageBundle, reported, false, "subscribe",
                                  fmt::format("subscribe_{0}", row.day), reported, row.GetFinalSku()};
        }
        case F::Hero: {
            // This case reads match.hero rather than match.product, so hero must be set. The code
            // of its groupId serves as the buy, purchased and social name.
            const std::string code =
                helpers::EnumToString(config::CharacterSelectionUtils::GetCharacterCode(match.hero->groupId));
            return PurchaseReport{BuyEvent::Hero, code, false, "character", code, code, store};
        }
        case F::PiggyBank: {
            const auto& row = MatchedRow<config::PiggyBankItem>(match);
            return GoodNamedReport(BuyEvent::None, "piggy_bank", row.goodName, row.GetFinalSku());
        }
        case F::DoubleExpPackage: {
            const auto& row = MatchedRow<config::DoubleExpPackageProductInfo>(match);
            return GoodNamedReport(BuyEvent::PackageBundle, "double_exp", row.goodName, row.GetFinalSku());
        }
        case F::FlashSaleItem: {
            const auto& row = MatchedRow<config::FlashSaleItemInfo>(match);
            return GoodNamedReport(BuyEvent::None, "flash_sale", row.goodName, row.GetFinalSku());
        }
        // These families have no report, so the caller gets nullopt and has nothing to send.
        case F::DemonPass:
        case F::EventTokenProduct:
        case F::SeasonalSaleItem: return std::nullopt;
    }
    // Reached only by a value outside the cases above; without it the function would end with no
    // return value.
    return std::nullopt;
}

void SendPurchaseAnalytics(const PurchaseReport& report, const ShopAnalyticsPrice& paid,
                           userdata::MainCharacterData& hero, services::Metric* metric,
                           userdata::cloud::FacebookSocial* social) {
    if (userdata::cloud::IsTestAccountDisplayName(core::Service::Get<platform::Settings>().get(),
                                                  hero.GetDisplayName())) {
        core::DLog::Log("Test user, skip sending metrics");
        return;
    }
    // An exception skips whatever is left: one thrown by the buy event also leaves the counters as
    // they were.
    try {
        if (metric != nullptr) {
            const auto data = services::DefaultShopAndIapData::OfRunningGame(hero);
            // BuyEvent::None sends nothing here, but the steps after the switch still run: a piggy
            // bank purchase is counted and sent as purchased.
            switch (report.buyEvent) {
                case BuyEvent::Resource:
                    metric->SendShopAndIapBuyResource(data, report.buyGoodName, report.itemId);
                    break;
                case BuyEvent::PackageBundle:
                    metric->SendShopAndIapBuyPackageBundle(data, report.buyGoodName, report.itemId,
                                                           report.appendCharacterPostfix);
                    break;
                case BuyEvent::Hero: metric->SendShopAndIapBuyHero(data, report.buyGoodName, report.itemId); break;
                case BuyEvent::None: break;
            }
        }
        // Outside the metric check, so the purchase is counted even when metric is null.
        const int32_t itemPurchases = hero.IncreaseItemPurchasedCount(report.itemId, config::Sku::PREFIX());
        const int32_t purchases = hero.IncreasePurchasedCount();
        const int32_t views = hero.GetViewItemCount(report.itemId, config::Sku::PREFIX());
        if (metric != nullptr)
            metric->SendShopPurchased(services::DefaultShopAndIapData::OfRunningGame(hero), report.category,
                                      report.name, report.itemId, paid.currencyCode, itemPurchases, purchases,
                                      paid.price, views);
        // The social event takes the price as a float, while the purchased event above gets
        // paid.price as it is.
        if (social != nullptr) {
            platform::cloud::ParamDictionary parameters;
            parameters.Set("goodName", report.socialGoodName);
            parameters.Set("sku", report.itemId);
            social->SendEventIap(static_cast<float>(paid.price), paid.currencyCode, std::move(parameters));
        }
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("Purchase analytics of '{0}': {1}", report.itemId, failure.what()));
    }
}

}  // namespace features
