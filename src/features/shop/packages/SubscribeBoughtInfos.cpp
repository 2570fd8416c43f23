/*
 * Answers what a bought subscription is called, how long it runs, what each day pays and which
 * days can be claimed, and carries out the claim, for two generations of subscription. Both
 * classes read the hero's record afresh on each query, while the product is looked up once in the
 * constructor. Day 0 stands for the instant reward and has its own flag; other days are collected
 * in the record's dayReceived list. The claim rules are shared templates, so the generations
 * differ in where product and rewards come from and in how the current day is counted. A claim
 * marks the record first, then dispatches the claimed signal, then sends the rewards.
 */
#include "features/shop/packages/SubscribeBoughtInfos.h"

#include <algorithm>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "config/enums/ShopEnums.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "config/shop/ShopRewardRows.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/shop/ShopResultSignals.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

constexpr int64_t kSubscribeDaySeconds = 86400;

// The hero is asked for on every call instead of being kept, so a change of hero is seen at once.
// Null when there is no callback or no hero, which callers must check.
userdata::MainCharacterData* SubscriberOf(const ShopCardServices& services) {
    return services.currentHero ? services.currentHero() : nullptr;
}

int64_t SubscribeNow() { return helpers::TimeUtils::CurrentTimeInSecond(); }

// The record's index claimed, told, and its rewards granted with the reward
// popup.
template <class Record>
void GrantSubscribeIndex(const ShopCardServices& services, Record& record, int32_t day,
                         std::vector<userdata::ItemInfo> items) {
    // Without a purchase the record stays untouched and nothing is dispatched.
    if (!record.HasBought()) return;
    if (day == 0) {
        if (record.hasClaimRewardInstant) return;
        record.hasClaimRewardInstant = true;
    } else {
        // A day already in the list ends the claim before any signal, so a second request for it
        // pays nothing.
        if (std::find(record.dayReceived.begin(), record.dayReceived.end(), day) != record.dayReceived.end()) return;
        record.dayReceived.push_back(day);
    }
    if (services.signals == nullptr) return;
    // This must follow the marking above: the subscription popup refreshes on this signal and
    // reads the record again, and would still offer the claim button if the day were not yet
    // noted.
    if (const auto claimed = services.signals->TryGet<OnClaimSubscriptionPackageRewardSuccessSignal>()) claimed->Dispatch();
    const auto addReward = services.signals->TryGet<app::AddRewardFromItemInfoSignal>();
    if (!addReward) return;
    std::vector<std::shared_ptr<const userdata::ItemInfo>> granted;
    // The items were passed by value, so moving them out leaves the caller's list and the config
    // rows alone.
    for (userdata::ItemInfo& item : items) granted.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
    addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
        granted, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::Subscription),
        userdata::RewardReason::SubscriptionPackage));
}

// Claim marks count only on a bought record; for an unbought one the answer is false whatever its
// flags hold.
template <class Record>
bool HasClaimedSubscribeIndex(const Record& record, int32_t day) {
    if (!record.HasBought()) return false;
    if (day == 0) return record.hasClaimRewardInstant;
    return std::find(record.dayReceived.begin(), record.dayReceived.end(), day) != record.dayReceived.end();
}

// A day stays open once reached, so missed days can be claimed later. With dayNumber 3, days 0 to
// 3 are claimable unless already received, and day 4 is not.
template <class Record>
bool CanClaimSubscribeIndex(const Record& record, int32_t day, int32_t dayNumber) {
    return record.HasBought() && !HasClaimedSubscribeIndex(record, day) && dayNumber >= day;
}

}  // namespace

// Each time is cut down to its UTC day before subtracting, so the number changes at midnight.
// Bought at 86399 and asked at 86400, one second later: 1 - 0 + 1 = 2.
int32_t NewSubscribeDayNumber(int32_t boughtTime, int64_t now) {
    return static_cast<int32_t>(now / kSubscribeDaySeconds - boughtTime / kSubscribeDaySeconds + 1);
}

// Subtracts first and divides after, so the number changes at the hour of purchase. Bought at
// 86399, it is still 1 at 86400 and becomes 2 at 172799.
int32_t OldSubscribeDayNumber(int32_t boughtTime, int64_t now) {
    return static_cast<int32_t>((now - boughtTime) / kSubscribeDaySeconds + 1);
}

// The current generation.

NewSubscribePackageLogic::NewSubscribeBoughtInfo::NewSubscribeBoughtInfo(ShopCardServices cards)
    : services(std::move(cards)),
      products(services.configs ? services.configs->GetConfig<config::ShopNewSubscribePackageConfig>() : nullptr) {
    // The product is fixed here from the record as it stands now. An object built before a
    // purchase keeps its empty product, so a new one is needed after the record changes.
    userdata::MainCharacterData* hero = SubscriberOf(services);
    if (hero == nullptr || !products) return;
    const userdata::NewSubscribePackageBoughtData& record = hero->GetNewSubscriptionPackageBoughtData();
    if (!record.HasBought()) return;
    // The pointer aims at the row but shares ownership of the whole table, so the row stays valid
    // for as long as anyone holds productInfo.
    if (const config::NewSubscribePackageProductInfo* row = products->GetProductInfoWithProductId(record.productId))
        productInfo = std::shared_ptr<const config::NewSubscribePackageProductInfo>(products, row);
}

std::string NewSubscribePackageLogic::NewSubscribeBoughtInfo::Title() const {
    return productInfo ? av::LocalizationText::GetString(productInfo->name, true) : std::string();
}

const config::IProductInfo* NewSubscribePackageLogic::NewSubscribeBoughtInfo::ProductInfo() const {
    return productInfo.get();
}

// 0 without a product. The popup adds one row for the instant reward to this count.
int32_t NewSubscribePackageLogic::NewSubscribeBoughtInfo::DayCount() const { return productInfo ? productInfo->day : 0; }

// Without a hero the result is -1, which keeps that case apart from a subscription with 0 days
// left.
int32_t NewSubscribePackageLogic::NewSubscribeBoughtInfo::DayRemaining(int64_t currentTime) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr ? hero->GetNewSubscriptionPackageBoughtData().DayRemaining(currentTime) : -1;
}

int32_t NewSubscribePackageLogic::NewSubscribeBoughtInfo::BoughtTime() const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr ? hero->GetNewSubscriptionPackageBoughtData().boughtTime : 0;
}

std::vector<userdata::ItemInfo> NewSubscribePackageLogic::NewSubscribeBoughtInfo::GetListSubscribeItemInfos(
    int32_t day) const {
    // With no product resolved the list is empty, so a day shows no rewards.
    if (!productInfo || !products) return {};
    std::vector<userdata::ItemInfo> items = products->GetRewardInfo(productInfo->productId, day);
    // The row view and ClaimDaily both use this list, so what is filtered here is missing from the
    // display and the grant alike.
    std::erase_if(items, [](const userdata::ItemInfo& item) { return item.type == userdata::ItemType::VideoTicket; });
    return items;
}

bool NewSubscribePackageLogic::NewSubscribeBoughtInfo::CanClaimRewardSubscriptionPackage(int32_t day) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    if (hero == nullptr) return false;
    const userdata::NewSubscribePackageBoughtData& record = hero->GetNewSubscriptionPackageBoughtData();
    // The calendar count is used here, so a new day opens at UTC midnight whatever the hour of
    // purchase.
    return CanClaimSubscribeIndex(record, day, NewSubscribeDayNumber(record.boughtTime, SubscribeNow()));
}

bool NewSubscribePackageLogic::NewSubscribeBoughtInfo::HasClaimRewardSubscriptionPackage(int32_t day) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr && HasClaimedSubscribeIndex(hero->GetNewSubscriptionPackageBoughtData(), day);
}

void NewSubscribePackageLogic::NewSubscribeBoughtInfo::ClaimInstantly() { ClaimDaily(0); }

// The record is passed by reference, so the claim mark lands in the hero's own data. The reward
// list is built before the record is marked.
void NewSubscribePackageLogic::NewSubscribeBoughtInfo::ClaimDaily(int32_t day) {
    if (userdata::MainCharacterData* hero = SubscriberOf(services))
        GrantSubscribeIndex(services, hero->GetNewSubscriptionPackageBoughtData(), day, GetListSubscribeItemInfos(day));
}

// The old generation.

OldSubscribePackageLogic::OldSubscribeBoughtInfo::OldSubscribeBoughtInfo(ShopCardServices cards)
    : services(std::move(cards)), shop(services.configs ? services.configs->GetConfig<config::ShopConfig>() : nullptr) {
    if (!shop) return;
    // Unlike the current generation, the product comes from the shop table alone and does not
    // depend on what the hero's record says. It is a raw pointer got from the table that the shop
    // member keeps alive.
    _productInfo = shop->GetPackageProductInfo(config::PackageType::SubscriptionPackage);
    // dayCount stays 0 when the table has no subscription reward row.
    if (const config::SubscribePackageRewardInfo* first = shop->GetSubscribePackageRewardInfo()) dayCount = first->dayCount;
}

std::string OldSubscribePackageLogic::OldSubscribeBoughtInfo::Title() const {
    return _productInfo != nullptr ? av::LocalizationText::GetString(_productInfo->name, true) : std::string();
}

const config::IProductInfo* OldSubscribePackageLogic::OldSubscribeBoughtInfo::ProductInfo() const {
    return _productInfo;
}

int32_t OldSubscribePackageLogic::OldSubscribeBoughtInfo::DayRemaining(int64_t currentTime) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr ? hero->GetOldSubscriptionPackageBoughtData().DayRemaining(currentTime) : -1;
}

int32_t OldSubscribePackageLogic::OldSubscribeBoughtInfo::BoughtTime() const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr ? hero->GetOldSubscriptionPackageBoughtData().boughtTime : 0;
}

// The items are cloned so that the caller owns its list; the claim moves items out of it. Video
// tickets are not filtered out here.
std::vector<userdata::ItemInfo> OldSubscribePackageLogic::OldSubscribeBoughtInfo::GetListSubscribeItemInfos(
    int32_t day) const {
    std::vector<userdata::ItemInfo> items;
    if (shop)
        for (const userdata::ItemInfo& item : shop->GetListSubscribeItemInfos(day)) items.push_back(item.Clone());
    return items;
}

bool OldSubscribePackageLogic::OldSubscribeBoughtInfo::CanClaimRewardSubscriptionPackage(int32_t day) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    if (hero == nullptr) return false;
    const userdata::SubscribePackageBoughtData& record = hero->GetOldSubscriptionPackageBoughtData();
    // Days are counted in full 24-hour spans from the purchase, so day 2 opens 24 hours after
    // buying, not at midnight.
    return CanClaimSubscribeIndex(record, day, OldSubscribeDayNumber(record.boughtTime, SubscribeNow()));
}

bool OldSubscribePackageLogic::OldSubscribeBoughtInfo::HasClaimRewardSubscriptionPackage(int32_t day) const {
    userdata::MainCharacterData* hero = SubscriberOf(services);
    return hero != nullptr && HasClaimedSubscribeIndex(hero->GetOldSubscriptionPackageBoughtData(), day);
}

void OldSubscribePackageLogic::OldSubscribeBoughtInfo::ClaimInstantly() { ClaimDaily(0); }

// Goes through the same template as the current generation, with the old record and the shop
// table's rewards.
void OldSubscribePackageLogic::OldSubscribeBoughtInfo::ClaimDaily(int32_t day) {
    if (userdata::MainCharacterData* hero = SubscriberOf(services))
        GrantSubscribeIndex(services, hero->GetOldSubscriptionPackageBoughtData(), day, GetListSubscribeItemInfos(day));
}

}  // namespace features
