#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/analytics/DurationMetric.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace userdata {
class MainCharacterData;
}

namespace services {

class CustomEventData;
class NewCustomEventData;
class Sender;

// The hero as the shop events describe it: the core-loop description, the
// real money spent and the arena standing.
class ShopAndIapData : public virtual CoreloopData {
public:
    virtual float RealMoneySpent() const = 0;
    // The current season's tier and division ("gold_2", "champion" alone);
    // "null" without a loaded season.
    virtual std::string Arena() const = 0;
};

// The description over the hero's saved record, read again at every call.
class DefaultShopAndIapData final : public DefaultCoreloopData, public ShopAndIapData {
public:
    DefaultShopAndIapData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData, CoreloopTables tables);
    // Over the running game's tables, versions and hero table.
    static DefaultShopAndIapData OfRunningGame(const userdata::MainCharacterData& hero);

    float RealMoneySpent() const override;
    std::string Arena() const override;

private:
    const userdata::MainCharacterData* mainCharacterData;
};

// A description's values as they were when it was taken, for an event sent
// later (a shop visit's time).
class ShopAndIapSnapshot final : public ShopAndIapData {
public:
    explicit ShopAndIapSnapshot(const ShopAndIapData& data);

    std::string Version() const override { return version; }
    config::CharacterName CharacterName() const override { return characterName; }
    std::string LevelString() const override { return levelString; }
    int32_t Level() const override { return level; }
    std::string HighestNodeId() const override { return highestNodeId; }
    std::string HighestNodeValue() const override { return highestNodeValue; }
    int32_t CurrentGold() const override { return currentGold; }
    int32_t CurrentCrystal() const override { return currentCrystal; }
    int32_t PlayingTime() const override { return playingTime; }
    std::string HighestRankId() const override { return highestRankId; }
    std::string CurrentWeapon() const override { return weapon; }
    std::string CurrentArmor() const override { return armor; }
    std::string CurrentAccessory() const override { return accessory; }
    std::string CurrentCostume() const override { return costume; }
    std::string CurrentAncient() const override { return ancient; }
    float RealMoneySpent() const override { return realMoneySpent; }
    std::string Arena() const override { return arena; }

private:
    std::string version;
    config::CharacterName characterName;
    std::string levelString;
    int32_t level;
    std::string highestNodeId;
    std::string highestNodeValue;
    int32_t currentGold;
    int32_t currentCrystal;
    int32_t playingTime;
    std::string highestRankId;
    std::string weapon, armor, accessory, costume, ancient;
    float realMoneySpent;
    std::string arena;
};

// The shop bag: the core-loop second-generation head, "real_money_spent"
// (whole, cut toward zero) and "arena".
class ShopAndIapCustomEventData final : public CoreloopCustomEventData {
public:
    explicit ShopAndIapCustomEventData(const ShopAndIapData& data) : CoreloopCustomEventData(data), data(&data) {}
    services::NewCustomEventData NewCustomEventDataShop() const;

private:
    const ShopAndIapData* data;
};

// The shop events. Each holds the description it was made with, which must
// outlive it, and sends with Send(sender).

// Goods bought or shown, first generation: the core-loop head, "goodName",
// "sku".
class GoodsMetric {
public:
    virtual ~GoodsMetric() = default;
    void Send(Sender& sender) const;

protected:
    GoodsMetric(const ShopAndIapData& data, std::string goodName, std::string sku)
        : data(&data), goodName(std::move(goodName)), sku(std::move(sku)) {}
    virtual MetricName GetMetricName() const = 0;

    const ShopAndIapData* data;
    std::string goodName;
    std::string sku;
};

// A crystal pack granted.
class BuyResource : public GoodsMetric {
public:
    BuyResource(const ShopAndIapData& data, std::string goodName, std::string sku)
        : GoodsMetric(data, std::move(goodName), std::move(sku)) {}
    void AlterSkuBy(std::string newSku) { sku = std::move(newSku); }

protected:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapBuyResource; }
};

// A package granted; with the postfix the sku ends in "." and the hero
// class ("pack.Dorav").
class BuyPackageBundle final : public BuyResource {
public:
    BuyPackageBundle(const ShopAndIapData& data, std::string goodName, std::string sku,
                     bool shouldAppendCharacterPostfix);

private:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapBuyPackageBundle; }
};

// A card (treasure) bought.
class BuyCard final : public GoodsMetric {
public:
    BuyCard(const ShopAndIapData& data, std::string goodName, std::string sku)
        : GoodsMetric(data, std::move(goodName), std::move(sku)) {}

private:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapBuyCard; }
};

// A hero, all heroes or the ore-rune bundle granted.
class BuyHero final : public GoodsMetric {
public:
    BuyHero(const ShopAndIapData& data, std::string goodName, std::string sku)
        : GoodsMetric(data, std::move(goodName), std::move(sku)) {}

private:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapBuyHero; }
};

// A package's popup shown.
class ShowPackageBundle final : public GoodsMetric {
public:
    ShowPackageBundle(const ShopAndIapData& data, std::string goodName, std::string sku)
        : GoodsMetric(data, std::move(goodName), std::move(sku)) {}

private:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapShowPackageBundle; }
};

// A vendor item bought: the goods event, then "shop_buy_vendor" with
// "item_name" and "item_id".
class BuyFromVendor final : public GoodsMetric {
public:
    BuyFromVendor(const ShopAndIapData& data, std::string goodName, std::string sku)
        : GoodsMetric(data, std::move(goodName), std::move(sku)) {}
    void Send(Sender& sender) const;

private:
    MetricName GetMetricName() const override { return MetricName::ShopAndIapBuyFromVendor; }
};

// The vendor's stock refreshed: the two heads alone.
class ResetVendor final {
public:
    explicit ResetVendor(const ShopAndIapData& data) : data(&data) {}
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
};

// A first-generation event of the core-loop head alone: the main scene's
// first-purchase icon tapped; its hot-deal icon; an interstitial shown.
class ClickFirstTimePurchase {
public:
    explicit ClickFirstTimePurchase(const ShopAndIapData& data) : data(&data) {}
    virtual ~ClickFirstTimePurchase() = default;
    void Send(Sender& sender) const;

protected:
    virtual MetricName MetricNameValue() const { return MetricName::ShopAndIapClickFirstTimePurchase; }

private:
    const ShopAndIapData* data;
};

class ClickHotDeal final : public ClickFirstTimePurchase {
public:
    using ClickFirstTimePurchase::ClickFirstTimePurchase;

private:
    MetricName MetricNameValue() const override { return MetricName::ShopAndIapClickHotDeal; }
};

class IntersAdsShow final : public ClickFirstTimePurchase {
public:
    using ClickFirstTimePurchase::ClickFirstTimePurchase;

private:
    MetricName MetricNameValue() const override { return MetricName::ShopAndIapIntersAdsShow; }
};

// A store purchase about to start: "shop_begin_checkout" with the item,
// "currency_type", "money" and "view_count".
class BeginCheckout final {
public:
    BeginCheckout(const ShopAndIapData& data, std::string itemCategory, std::string itemName, std::string itemId,
                  std::string currencyType, double money, int32_t viewCount);
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
    std::string itemCategory, itemName, itemId, currencyType;
    double money;
    int32_t viewCount;
};

// A store purchase granted: "shop_purchased" with the item, "money",
// "currency_type", "purchased_count", "item_purchased_count", "view_count".
class Purchased final {
public:
    Purchased(const ShopAndIapData& data, std::string itemCategory, std::string itemName, std::string itemId,
              std::string currencyType, int32_t purchasedItemCount, int32_t purchasedCount, double price,
              int32_t viewCount);
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
    std::string itemCategory, itemName, itemId, currencyType;
    int32_t purchasedItemCount, purchasedCount;
    double price;
    int32_t viewCount;
};

// The shop popup opened: "shop_view_store", the shop bag alone.
class ViewStore final {
public:
    explicit ViewStore(const ShopAndIapData& data) : data(&data) {}
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
};

// A tap on a shop object of the main scene: "shop_click_icon" with
// "item_category" and "click_icon_count".
class ShopClickIcon final {
public:
    ShopClickIcon(const ShopAndIapData& data, std::string itemCategory, int32_t clickCount)
        : data(&data), itemCategory(std::move(itemCategory)), clickCount(clickCount) {}
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
    std::string itemCategory;
    int32_t clickCount;
};

namespace ShopAndIap {

// A product shown by a package popup: "shop_view_item" with the item,
// "money", "view_count", "currency_type".
class ViewItem final {
public:
    ViewItem(const ShopAndIapData& data, std::string itemCategory, std::string itemName, std::string itemId,
             double money, std::string currencyType, int32_t itemViewCount);
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
    std::string itemCategory, itemName, itemId;
    double money;
    std::string currencyType;
    int32_t itemViewCount;
};

// The hero trial set up: "ShopAndIap.TestHero" with "goodName", then
// "shop_test_hero" with "good_name".
class TestHero final {
public:
    TestHero(const ShopAndIapData& data, std::string heroName) : data(&data), heroName(std::move(heroName)) {}
    void Send(Sender& sender) const;

private:
    const ShopAndIapData* data;
    std::string heroName;
};

}  // namespace ShopAndIap

// A rewarded video started for a video-point purchase: the first
// generation goes to the engine service alone (its answer logged) and then
// to every destination, so the engine service has it twice; then
// "shop_show_ad" with "ad_location".
class WatchVod {
public:
    WatchVod(const ShopAndIapData& data, std::string source) : data(&data), source(std::move(source)) {}
    virtual ~WatchVod() = default;
    void Send(Sender& sender) const;
    void SendNewMetric(Sender& sender) const;

protected:
    virtual NewMetricName GetNewMetricName() const { return NewMetricName::shop_show_ad; }

private:
    const ShopAndIapData* data;
    std::string source;
};

// Such a purchase rewarded: "shop_rewarded_ad" alone, through SendNewMetric.
class RewardVod final : public WatchVod {
public:
    using WatchVod::WatchVod;

private:
    NewMetricName GetNewMetricName() const override { return NewMetricName::shop_rewarded_ad; }
};

// The time spent in the card shop: the first generation with the exact
// "duration", then "shop_play_shop" with the whole seconds and "location".
class PlayCardShop : public DurationMetric {
public:
    PlayCardShop(const ShopAndIapData& data, Sender& sender) : data(&data), sender(&sender) {}

protected:
    virtual void AddParams(NewCustomEventData& bag) const;
    virtual MetricName MetricNameValue() const { return MetricName::ShopAndIapPlayCardShop; }
    std::string_view ClassName() const override { return "PlayCardShop"; }

private:
    void OnSend(double duration) override;

    const ShopAndIapData* data;
    Sender* sender;
};

// The time spent in the resource shop ("resource_shop").
class PlayResourceShop final : public PlayCardShop {
public:
    using PlayCardShop::PlayCardShop;

private:
    void AddParams(NewCustomEventData& bag) const override;
    MetricName MetricNameValue() const override { return MetricName::ShopAndIapPlayResourceShop; }
    std::string_view ClassName() const override { return "PlayResourceShop"; }
};

// The time spent in the costume gallery ("gallery").
class PlayCostumeGallery final : public PlayCardShop {
public:
    using PlayCardShop::PlayCardShop;

private:
    void AddParams(NewCustomEventData& bag) const override;
    MetricName MetricNameValue() const override { return MetricName::ShopAndIapPlayCostumeGallery; }
    std::string_view ClassName() const override { return "PlayCostumeGallery"; }
};

// The first crystal spend after a crystal top-up:
// "shop_first_action_after_top_up_crystal" with "currency_type" "crystal",
// "source" and "value".
class ShopFirstActionAfterUpCrystal final {
public:
    ShopFirstActionAfterUpCrystal(const CoreloopData& data, std::string source, int32_t quantity)
        : data(&data), source(std::move(source)), quantity(quantity) {}
    void Send(Sender& sender) const;

private:
    const CoreloopData* data;
    std::string source;
    int32_t quantity;
};

}  // namespace services
