/*
 * Draws a stock of items for the hero, lets each be paid for, and renews the stock on a timer or
 * on a counted early refresh. Both kinds of renewal go through RefreshShopVendorItem, which draws
 * cards by weight, turns them into items and replaces the list and its time stamp together. Buying
 * runs in two halves: BuyShopVendorItemCmd checks the item and dispatches a payment, and
 * OnVendorItemPaid later finds the item again and records the payment. The state they share is the
 * hero's ShopVendorData, so pointers into its list last only until the next redraw.
 */
#include "features/shop/ShopVendor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopVendorConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/EnumNames.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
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
using userdata::ShopVendorData;
using userdata::ShopVendorItemData;

constexpr const char* kVendorGrantSource = "Shop.Vendor";

// The signal is looked up at the moment of telling; without a signal source, or when the lookup
// gives null, the news is dropped and the caller carries on.
template <class S, class... Args>
void TellVendor(const ShopVendorServices& services, Args&&... args) {
    if (services.purchase.signals == nullptr) return;
    if (const auto signal = services.purchase.signals->TryGet<S>()) signal->Dispatch(std::forward<Args>(args)...);
}

std::shared_ptr<const config::ShopVendorConfig> VendorTable(const ShopVendorServices& services) {
    return services.vendor ? services.vendor() : nullptr;
}

std::shared_ptr<services::Metric> VendorMetric(const ShopVendorServices& services) {
    return services.purchase.signals ? services.purchase.signals->TryGet<services::Metric>() : nullptr;
}

// The payments an item's row asks: its price's videos, or one payment.
int32_t PaymentsAsked(const config::ShopVendorProductInfo& row, config::Currency currency) {
    return currency == config::Currency::VideoPoint ? static_cast<int32_t>(row.price) : 1;
}

// One payment made: counted, the item handed over once the payments reach
// what the row asks, then told, saved and reported.
void OnVendorItemPaid(const ShopVendorServices& services, int32_t productId) {
    // Hero, table, item and row are all fetched anew, because the offer may have been redrawn
    // between the request and the payment, and a pointer kept from Execute would then dangle.
    userdata::MainCharacterData* hero = services.hero ? services.hero() : nullptr;
    const auto vendor = VendorTable(services);
    if (hero == nullptr || !vendor) return;
    ShopVendorItemData* item = FindShopVendorItemData(hero->GetShopVendorData(), productId);
    const config::ShopVendorProductInfo* row = vendor->GetProductInfo(services.heroLevel(*hero), productId);
    if (item == nullptr || row == nullptr || !IsValid(*item)) return;
    const config::Currency currency = row->GetCurrency();
    // The count lives in the saved item, so a video price can be paid over several sessions. With
    // a price of 3, invest goes 1, 2, 3 and the item is handed over at 3.
    ++item->invest;
    if (item->invest >= PaymentsAsked(*row, currency)) {
        // The reward gets a clone, since the item itself stays in the offer, marked as sold out.
        if (services.purchase.addReward)
            services.purchase.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
                std::vector<std::shared_ptr<const ItemInfo>>{std::make_shared<const ItemInfo>(item->ItemInfo->Clone())},
                [] {}, true, kVendorGrantSource, userdata::RewardReason::ShopVendor));
        item->soldOut = true;
    }
    // Copied before the signal goes out, so the metric below does not read the item after
    // listeners have run.
    const ItemType type = item->ItemInfo->type;
    // Told only after invest and soldOut are updated, so listeners that read the record see the
    // new state.
    TellVendor<OnBuyShopVendorItemSuccessSignal>(services);
    if (services.purchase.save) services.purchase.save();
    if (const auto metric = VendorMetric(services))
        metric->SendShopAndIapBuyFromVendor(services::DefaultShopAndIapData::OfRunningGame(*hero),
                                            helpers::EnumToString(type), fmt::format("Id_{0}", productId));
}

}  // namespace

int32_t ShopHeroLevel(const WorldMapScreenServices& screen, const userdata::MainCharacterData& hero) {
    const auto configs = screen.Configs();
    const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
    return heroes ? config::SkillDataUtils::GetCharacterLevel(hero, *heroes) : 1;
}

// RenewShopVendorIfDue does not call this, so an automatic renewal leaves the spent refreshes as
// they are.
void ResetRefreshCount(ShopVendorData& data) { data.refreshCount = 0; }

void CountRefresh(ShopVendorData& data) { ++data.refreshCount; }

// The list and its time change together because the cooldown is measured from that time. Replacing
// the list invalidates pointers that FindShopVendorItemData returned earlier.
void UpdateListItem(ShopVendorData& data, std::vector<ShopVendorItemData> items, int32_t lastTimeAppearInSeconds) {
    data.ItemDatas = std::move(items);
    data.lastTimeAppearInSeconds = lastTimeAppearInSeconds;
}

// The pointer leads into the record's own list, so changes through it, such as invest and soldOut,
// are changes to the saved data.
ShopVendorItemData* FindShopVendorItemData(ShopVendorData& data, int32_t productId) {
    for (ShopVendorItemData& item : data.ItemDatas)
        if (item.productId == productId) return &item;
    return nullptr;
}

// An item without an ItemInfo comes from a roll that gave nothing; both the purchase and the
// payment callback turn it away.
bool IsValid(const ShopVendorItemData& item) { return item.ItemInfo != nullptr; }

// The product id travels as the card's id, which lets the generator find the row again after the
// draw.
helpers::Card ConvertToCard(const config::ShopVendorProductInfo& product) {
    return helpers::Card{product.productId, product.weight};
}

ShopVendorItemData ConvertToShopVendorItemData(const config::ShopVendorProductInfo& product,
                                               const RandomRewardRolls& rolls) {
    ShopVendorItemData item;
    item.productId = product.productId;
    const ItemType type = product.GetItemType();
    if (type == ItemType::Equipment) {
        // A missing roller or an empty result leaves ItemInfo null while productId is already set,
        // so the item still takes a place in the offer.
        if (rolls.equipment)
            if (auto piece = rolls.equipment(product.value)) item.ItemInfo = std::make_unique<ItemInfo>(*piece);
    } else if (type == ItemType::Rune) {
        if (rolls.rune)
            if (auto rune = rolls.rune(product.value)) item.ItemInfo = std::make_unique<ItemInfo>(*rune);
    } else {
        item.ItemInfo = std::make_unique<ItemInfo>(type, product.value, 1);
    }
    return item;
}

std::vector<ShopVendorItemData> GenerateListShopVendorItemDatas(const config::ShopVendorConfig& vendor,
                                                                const RandomRewardRolls& rolls, int32_t characterLv,
                                                                int32_t pickCount, platform::engine::Random& generator) {
    std::vector<helpers::Card> cards;
    for (const config::ShopVendorProductInfo& row : vendor.GetListShopVendorProductInfos(characterLv))
        cards.push_back(ConvertToCard(row));
    // Rows of zero or negative weight stay among the cards but do not count towards how many can
    // be drawn.
    const auto drawable = std::count_if(cards.begin(), cards.end(), [](const helpers::Card& c) { return c.AttributionRate > 0; });
    // A negative pickCount becomes 0, and the draw is capped at the drawable cards: asking 10 from
    // 12 rows of which 7 have a positive weight draws 7.
    const int count = static_cast<int>(std::min<std::ptrdiff_t>(std::max(pickCount, 0), drawable));
    std::vector<ShopVendorItemData> items;
    for (const helpers::Card& card : helpers::CardAttributor::PickMultipleCards(cards, count, generator)) {
        const config::ShopVendorProductInfo* row = vendor.GetProductInfo(characterLv, card.Id);
        if (row == nullptr) continue;
        // A product whose conversion throws is logged and left out, so one bad row shortens the
        // offer instead of losing it.
        try {
            items.push_back(ConvertToShopVendorItemData(*row, rolls));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("Vendor product {0} not offered: {1}", row->productId, failure.what()));
        }
    }
    return items;
}

void RefreshShopVendorItem(ShopVendorData& data, int64_t timeInSecond, const config::ShopVendorConfig& vendor,
                           const RandomRewardRolls& rolls, int32_t characterLv, bool countRefreshTime,
                           platform::engine::Random& generator) {
    // The new items are drawn completely before the record is touched, so an exception during the
    // draw leaves the old offer and its time in place.
    UpdateListItem(data, GenerateListShopVendorItemDatas(vendor, rolls, characterLv, kShopVendorItemCount, generator),
                   static_cast<int32_t>(timeInSecond));
    if (countRefreshTime) CountRefresh(data);
}

int64_t GetTimeResetShopVendorInSecond(const ShopVendorData& data, const config::ShopVendorConfig& vendor, int64_t now) {
    // With an offer stamped 1600, a cooldown of 300 and now at 1750, 150 seconds have passed and
    // 150 remain.
    const int64_t elapsed = now - static_cast<int64_t>(data.lastTimeAppearInSeconds);
    return std::max<int64_t>(vendor.GetShopVendorRefreshInfo().cooldown - elapsed, 0);
}

bool RenewShopVendorIfDue(ShopVendorData& data, double now, const config::ShopVendorConfig& vendor,
                          const RandomRewardRolls& rolls, int32_t characterLv, platform::engine::Random& generator) {
    // No cooldown is checked here. If the draw yields nothing the list stays empty, and the next
    // call draws again.
    if (data.ItemDatas.empty()) {
        RefreshShopVendorItem(data, static_cast<int64_t>(std::floor(now)), vendor, rolls, characterLv, false, generator);
        return true;
    }
    const double elapsed = now - static_cast<double>(data.lastTimeAppearInSeconds);
    const int64_t cooldown = vendor.GetShopVendorRefreshInfo().cooldown;
    // The cooldown must be strictly exceeded: at exactly 300 of 300 seconds the offer stays. A
    // cooldown of 0 or less turns timed renewal off and also keeps the modulo below from dividing
    // by zero.
    if (cooldown <= 0 || elapsed <= static_cast<double>(cooldown)) return false;
    // Stamped 1000 with a cooldown of 300 and now at 1750.6, 750 whole seconds have passed and 750
    // % 300 = 150. The new stamp is 1750 - 150 = 1600, two full periods after 1000, so the next
    // renewal falls after 1900 however late the vendor was opened.
    const auto sinceGrid = static_cast<int64_t>(std::floor(elapsed)) % cooldown;
    RefreshShopVendorItem(data, static_cast<int64_t>(std::floor(now)) - sinceGrid, vendor, rolls, characterLv, false,
                          generator);
    // Nothing is saved or signalled here; the result tells the caller that the record changed.
    return true;
}

int32_t RemainingShopVendorRefreshes(const ShopVendorData& data, const config::ShopVendorConfig& vendor) {
    // The clamp covers a count above the limit, for example after the table lowers it: limit 5
    // with 6 used gives 0, not -1.
    return std::max(vendor.GetShopVendorRefreshInfo().maxShopVenderRefresh - data.refreshCount, 0);
}

ShopVendorServices ShopVendorServices::From(const platform::inject::InjectionBinder& binder) {
    ShopVendorServices services;
    services.purchase = ShopPurchaseServices::From(binder);
    services.rolls = RandomRewardRolls::Of(binder);
    // These functions hold the binder by reference, so it must outlive the services and each copy
    // of them. They ask it on every call and therefore follow a change of hero or configs.
    services.hero = [&binder] { return WorldMapScreenServices::Of(binder).Hero(); };
    services.vendor = [&binder]() -> std::shared_ptr<const config::ShopVendorConfig> {
        const auto configs = WorldMapScreenServices::Of(binder).Configs();
        return configs ? configs->GetConfig<config::ShopVendorConfig>() : nullptr;
    };
    services.heroLevel = [&binder](const userdata::MainCharacterData& hero) {
        return ShopHeroLevel(WorldMapScreenServices::Of(binder), hero);
    };
    return services;
}

void BuyShopVendorItemCmd::Execute(int32_t productId) {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto vendor = VendorTable(services_);
    if (hero == nullptr || !vendor || !services_.purchase.pay) {
        core::DLog::LogError("BuyShopVendorItemCmd: no hero, no vendor table or nothing to pay through");
        return;
    }
    const ShopVendorItemData* item = FindShopVendorItemData(hero->GetShopVendorData(), productId);
    const config::ShopVendorProductInfo* row = vendor->GetProductInfo(services_.heroLevel(*hero), productId);
    // Checked before the payment is dispatched, so a refused item costs nothing.
    if (item == nullptr || !IsValid(*item) || item->soldOut || row == nullptr) {
        core::DLog::LogError(fmt::format("BuyShopVendorItemCmd: product {0} cannot be bought now", productId));
        return;
    }
    config::Currency currency{};
    // Reading the currency can throw on a bad row; catching it here ends the purchase before
    // anything is charged.
    try {
        currency = row->GetCurrency();
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyShopVendorItemCmd: product {0}: {1}", productId, failure.what()));
        return;
    }
    // Videos are paid one per Execute, and OnVendorItemPaid counts them up to the price. Otherwise
    // the whole price goes at once, 4.9 being charged as 4.
    const int32_t price = currency == config::Currency::VideoPoint ? 1 : static_cast<int32_t>(row->price);
    // The callback owns a copy of the services and only the product id, so it depends neither on
    // this command still existing nor on the item's address.
    services_.purchase.pay->Dispatch(currency, price, [services = services_, productId] { OnVendorItemPaid(services, productId); },
                                     helpers::Reason::Vendor);
}

void RefreshShopVendorCmd::Execute() {
    userdata::MainCharacterData* hero = services_.hero ? services_.hero() : nullptr;
    const auto vendor = VendorTable(services_);
    if (hero == nullptr || !vendor) {
        core::DLog::LogError("RefreshShopVendorCmd: no hero or no vendor table");
        return;
    }
    if (const auto metric = VendorMetric(services_)) {
        // A report that fails is only logged, so the refresh still takes place.
        try {
            metric->SendShopAndIapResetVendor(services::DefaultShopAndIapData::OfRunningGame(*hero));
        } catch (const std::exception& failure) {
            core::DLog::LogError(fmt::format("The vendor refresh was not reported: {0}", failure.what()));
        }
    }
    // Stamping the current time restarts the cooldown from this refresh, and true makes it count
    // against the limit.
    RefreshShopVendorItem(hero->GetShopVendorData(), helpers::TimeUtils::CurrentTimeInSecond(), *vendor,
                          services_.rolls, services_.heroLevel(*hero), true, platform::engine::EngineRandom());
    TellVendor<OnRefreshShopVendorSuccessSignal>(services_);
    if (services_.purchase.save) services_.purchase.save();
}

void SaveShopVendorDataCmd::Execute() {
    if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
}

}  // namespace features
