/*
 * Builds the shop and purchase events and supplies the player data they start from.
 * DefaultShopAndIapData reads the running hero, and ShopAndIapSnapshot collects the same values at
 * one moment. An event keeps its own details, and its Send starts a bag from the data through
 * FirstHead for the older generation or, for most newer events, ShopBag, then adds those details.
 * Because the data is read at Send, not when the event is made, it must still be alive then.
 */
#include "services/analytics/shop/ShopEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaRankRules.h"

namespace services {

namespace {

CustomEventData FirstHead(const ShopAndIapData& data) { return CoreloopCustomEventData(data).CustomEventData(); }

NewCustomEventData ShopBag(const ShopAndIapData& data) { return ShopAndIapCustomEventData(data).NewCustomEventDataShop(); }

}  // namespace

// The hero is kept by address, as money and arena are read from it on later calls, so it must
// outlive this object.
DefaultShopAndIapData::DefaultShopAndIapData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData,
                                             CoreloopTables tables)
    : DefaultCoreloopData(std::move(baseData), mainCharacterData, std::move(tables)),
      mainCharacterData(&mainCharacterData) {}

DefaultShopAndIapData DefaultShopAndIapData::OfRunningGame(const userdata::MainCharacterData& hero) {
    return DefaultShopAndIapData(BaseData::OfRunningGame(hero), hero, CoreloopTables::OfRunningGame());
}

// A float holds about seven significant digits, so large totals are rounded.
float DefaultShopAndIapData::RealMoneySpent() const { return static_cast<float>(mainCharacterData->GetRealMoneySpent()); }

// Gives the lower-cased tier name, an underscore and the division, so division 2 ends in "_2". The
// champion tier has no division and gives its name alone.
std::string DefaultShopAndIapData::Arena() const {
    // The record's arena getter is not const; it is only read here.
    const userdata::DuelArenaData& arena = const_cast<userdata::MainCharacterData&>(*mainCharacterData).GetDuelArenaData();
    const userdata::UserSeasonProgress* progress = arena.GetUserSeasonProgress();
    // Without loaded season progress the event carries the text "null". The pointer test also has
    // to come before progress is dereferenced below.
    if (!arena.hasLoadSeasonProgress || progress == nullptr) return "null";
    const userdata::LadderPosition position = userdata::LadderPositionOf(progress->s);
    // Stars beyond the last tier still read as its champion.
    const auto tier = static_cast<userdata::ArenaTier>(
        std::clamp<int64_t>(position.tier, 0, static_cast<int64_t>(userdata::ArenaTier::CHAMPION)));
    // A string of its own is needed because the lower-casing below writes in place.
    std::string name(helpers::EnumToString(tier));
    // The unsigned char parameter matters: passing tolower a negative char is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The comparison uses the clamped tier, so a position beyond the last tier drops its division
    // too.
    return tier == userdata::ArenaTier::CHAMPION ? name : fmt::format("{0}_{1}", name, position.division);
}

// The getters are called here, at construction, so the arena text is composed now and not when an
// event is sent.
ShopAndIapSnapshot::ShopAndIapSnapshot(const ShopAndIapData& data)
    : version(data.Version()),
      characterName(data.CharacterName()),
      levelString(data.LevelString()),
      level(data.Level()),
      highestNodeId(data.HighestNodeId()),
      highestNodeValue(data.HighestNodeValue()),
      currentGold(data.CurrentGold()),
      currentCrystal(data.CurrentCrystal()),
      playingTime(data.PlayingTime()),
      highestRankId(data.HighestRankId()),
      weapon(data.CurrentWeapon()),
      armor(data.CurrentArmor()),
      accessory(data.CurrentAccessory()),
      costume(data.CurrentCostume()),
      ancient(data.CurrentAncient()),
      realMoneySpent(data.RealMoneySpent()),
      arena(data.Arena()) {}

NewCustomEventData ShopAndIapCustomEventData::NewCustomEventDataShop() const {
    // The type is qualified because inside this class the bare name NewCustomEventData means the
    // method, which the same line calls to build the common bag.
    services::NewCustomEventData bag = NewCustomEventData();
    bag.AddRealMoneySpent(data->RealMoneySpent());
    bag.AddArena(data->Arena());
    return bag;
}

// The event name comes from GetMetricName(), so this body can serve different goods events;
// BuyFromVendor reuses it for its first event.
void GoodsMetric::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*data);
    bag.AddGoodName(goodName).AddSku(sku);
    sender.Send(GetMetricName(), bag);
}

BuyPackageBundle::BuyPackageBundle(const ShopAndIapData& data, std::string goodName, std::string sku,
                                   bool shouldAppendCharacterPostfix)
    : BuyResource(data, std::move(goodName), std::move(sku)) {
    // The parameter sku has already been moved from, so the text is built from this->sku; the bare
    // name would read the emptied parameter. A sku "pack" and a character named Hero give
    // "pack.Hero".
    if (shouldAppendCharacterPostfix)
        AlterSkuBy(fmt::format("{0}.{1}", this->sku, helpers::EnumToString(data.CharacterName())));
}

// The base sends the older event first. The newer one carries the same two values under other
// keys: the good's name as item name, the sku as item id.
void BuyFromVendor::Send(Sender& sender) const {
    GoodsMetric::Send(sender);
    NewCustomEventData bag = ShopBag(*data);
    bag.AddItemName(goodName).AddItemId(sku);
    sender.Send(NewMetricName::shop_buy_vendor, bag);
}

void ResetVendor::Send(Sender& sender) const {
    sender.Send(MetricName::ShopAndIapResetVendor, FirstHead(*data));
    sender.Send(NewMetricName::shop_reset_vendor, ShopBag(*data));
}

void ClickFirstTimePurchase::Send(Sender& sender) const { sender.Send(MetricNameValue(), FirstHead(*data)); }

// Keeps the address of data, not its values, so the caller must keep it alive until Send.
BeginCheckout::BeginCheckout(const ShopAndIapData& data, std::string itemCategory, std::string itemName,
                             std::string itemId, std::string currencyType, double money, int32_t viewCount)
    : data(&data),
      itemCategory(std::move(itemCategory)),
      itemName(std::move(itemName)),
      itemId(std::move(itemId)),
      currencyType(std::move(currencyType)),
      money(money),
      viewCount(viewCount) {}

void BeginCheckout::Send(Sender& sender) const {
    NewCustomEventData bag = ShopBag(*data);
    bag.AddItemCategory(itemCategory)
        .AddItemName(itemName)
        .AddItemId(itemId)
        .AddCurrencyType(currencyType)
        .AddMoney(money)
        .AddItemViewCount(viewCount);
    sender.Send(NewMetricName::shop_begin_checkout, bag);
}

// The two counts are neighbours of the same type, so swapping them compiles without complaint: the
// item count comes first, the purchase count second.
Purchased::Purchased(const ShopAndIapData& data, std::string itemCategory, std::string itemName, std::string itemId,
                     std::string currencyType, int32_t purchasedItemCount, int32_t purchasedCount, double price,
                     int32_t viewCount)
    : data(&data),
      itemCategory(std::move(itemCategory)),
      itemName(std::move(itemName)),
      itemId(std::move(itemId)),
      currencyType(std::move(currencyType)),
      purchasedItemCount(purchasedItemCount),
      purchasedCount(purchasedCount),
      price(price),
      viewCount(viewCount) {}

// The price is sent through AddMoney, the same call BeginCheckout uses, so checkout and purchase
// amounts share one key.
void Purchased::Send(Sender& sender) const {
    NewCustomEventData bag = ShopBag(*data);
    bag.AddItemCategory(itemCategory)
        .AddItemName(itemName)
        .AddItemId(itemId)
        .AddMoney(price)
        .AddCurrencyType(currencyType)
        .AddPurchasedCount(purchasedCount)
        .AddItemPurchasedCount(purchasedItemCount)
        .AddItemViewCount(viewCount);
    sender.Send(NewMetricName::shop_purchased, bag);
}

void ViewStore::Send(Sender& sender) const { sender.Send(NewMetricName::shop_view_store, ShopBag(*data)); }

void ShopClickIcon::Send(Sender& sender) const {
    NewCustomEventData bag = ShopBag(*data);
    bag.AddItemCategory(itemCategory).ClickToFeatureInMainSence(clickCount);
    sender.Send(NewMetricName::shop_click_icon, bag);
}

namespace ShopAndIap {

// Money comes before the currency here, the reverse of BeginCheckout and Purchased.
ViewItem::ViewItem(const ShopAndIapData& data, std::string itemCategory, std::string itemName, std::string itemId,
                   double money, std::string currencyType, int32_t itemViewCount)
    : data(&data),
      itemCategory(std::move(itemCategory)),
      itemName(std::move(itemName)),
      itemId(std::move(itemId)),
      money(money),
      currencyType(std::move(currencyType)),
      itemViewCount(itemViewCount) {}

void ViewItem::Send(Sender& sender) const {
    NewCustomEventData bag = ShopBag(*data);
    bag.AddItemCategory(itemCategory)
        .AddItemName(itemName)
        .AddItemId(itemId)
        .AddMoney(money)
        .AddItemViewCount(itemViewCount)
        .AddCurrencyType(currencyType);
    sender.Send(NewMetricName::shop_view_item, bag);
}

// The hero's name is sent as the good's name in both generations.
void TestHero::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*data);
    bag.AddGoodName(heroName);
    sender.Send(MetricName::ShopAndIapTestHero, bag);
    NewCustomEventData newBag = ShopBag(*data);
    newBag.AddGoodName(heroName);
    sender.Send(NewMetricName::shop_test_hero, newBag);
}

}  // namespace ShopAndIap

void WatchVod::Send(Sender& sender) const {
    CustomEventData bag = FirstHead(*data);
    bag.AddSource(source);
    constexpr MetricName name = MetricName::ShopAndIapWatchVod;
    // The engine-only send comes first and may give no answer. It is tested before being
    // dereferenced, and without one nothing is logged. The ordinary Send below follows in either
    // case.
    if (const auto answer = sender.SendToEngineOnly(MetricNameMethods::Value(name), bag))
        core::DLog::Log(Sender::EngineAnswerLine(MetricNameMethods::Value(name), *answer, bag));
    sender.Send(name, bag);
}

// Send does not call this, so a caller wanting both generations must call both methods. The source
// goes out here as the ads location.
void WatchVod::SendNewMetric(Sender& sender) const {
    NewCustomEventData bag = ShopBag(*data);
    bag.AddAdsLocation(source);
    sender.Send(GetNewMetricName(), bag);
}

// OnSend calls this on its second bag, after the duration, to add where the time was spent.
void PlayCardShop::AddParams(NewCustomEventData& bag) const { bag.AddLocation("card_shop"); }

void PlayResourceShop::AddParams(NewCustomEventData& bag) const { bag.AddLocation("resource_shop"); }

void PlayCostumeGallery::AddParams(NewCustomEventData& bag) const { bag.AddLocation("gallery"); }

void PlayCardShop::OnSend(double duration) {
    CustomEventData bag = FirstHead(*data);
    bag.AddDuration(static_cast<float>(duration));
    sender->Send(MetricNameValue(), bag);
    NewCustomEventData newBag = ShopBag(*data);
    // The older event keeps the fraction and the newer one drops it: 12.75 seconds is sent as
    // 12.75 above and as 12 here.
    newBag.AddDuration(std::trunc(static_cast<float>(duration)));
    AddParams(newBag);
    sender->Send(NewMetricName::shop_play_shop, newBag);
}

void ShopFirstActionAfterUpCrystal::Send(Sender& sender) const {
    // Starts from the core loop's bag and not ShopBag, so the money and arena that
    // NewCustomEventDataShop adds are not put in here.
    NewCustomEventData bag = CoreloopCustomEventData(*data).NewCustomEventData();
    // The currency is fixed, so quantity is always reported as crystals.
    bag.AddCurrencyType("crystal");
    bag.AddSource(source);
    bag.AddValue(quantity);
    sender.Send(NewMetricName::shop_first_action_after_top_up_crystal, bag);
}

}  // namespace services
