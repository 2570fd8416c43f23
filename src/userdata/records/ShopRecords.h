#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/ItemInfo.h"

// The hero's records of the shop: offers, purchases and their periods. All
// times are seconds of the game clock.
namespace userdata {

struct ShopVendorItemData {
    // The item handed over when bought; an entry without one is not shown.
    std::unique_ptr<userdata::ItemInfo> ItemInfo;
    int32_t productId = 0;
    bool soldOut = false;
    int32_t invest = 0;

    static const platform::json::FieldTable<ShopVendorItemData>& JsonFields();
};

struct ShopVendorData {
    std::vector<ShopVendorItemData> ItemDatas;
    int32_t lastTimeAppearInSeconds = 0;
    int32_t refreshCount = 0;

    static const platform::json::FieldTable<ShopVendorData>& JsonFields();
};

// Purchases per product id (decimal text), over the hero's life and in the
// current period; -1 as the reset time means never reset.
struct BundlePackageBoughtData {
    platform::json::OrderedMap<int32_t> bought;
    platform::json::OrderedMap<int32_t> currentBought;
    int32_t lastTimeReset = -1;

    // One more purchase of the product, in the hero's life and in the period.
    void BoughtProduct(int32_t productId);
    // The product's count in the current period; 0 when it has none.
    int32_t GetPurchasedCount(int32_t productId) const;
    // Whether the product was ever bought.
    bool HasBoughtProduct(int32_t productId) const;
    // A new period: every count of the period back to 0 (the products stay
    // listed), the reset stamped at `now`.
    void ResetPurchasedCount(int64_t now);
    int32_t GetLastResetTime() const { return lastTimeReset; }
    // A record from before the period counts existed: each product bought
    // but without a period count gets its lifetime count.
    void ValidatePurchaseCount();

    static const platform::json::FieldTable<BundlePackageBoughtData>& JsonFields();
};

// A subscription period of the first generation, counted in elapsed 24-hour
// periods from the purchase.
struct SubscribePackageBoughtData {
    int32_t boughtTime = 0;
    std::vector<int32_t> dayReceived;
    bool hasClaimRewardInstant = false;
    int32_t dayCount = 0;

    bool HasBought() const { return boughtTime > 0; }
    int32_t DayRemaining(int64_t currentTime) const;
    bool IsExpired(int64_t currentTime) const { return DayRemaining(currentTime) < 0; }

    static const platform::json::FieldTable<SubscribePackageBoughtData>& JsonFields();
};

// A subscription period of the current generation, counted in calendar days.
struct NewSubscribePackageBoughtData {
    int32_t boughtTime = 0;
    std::vector<int32_t> dayReceived;
    bool hasClaimRewardInstant = false;
    int32_t dayCount = 0;
    int32_t productId = 0;

    bool HasBought() const { return boughtTime > 0; }
    int32_t DayRemaining(int64_t currentTime) const;
    bool IsExpired(int64_t currentTime) const { return DayRemaining(currentTime) < 0; }

    static const platform::json::FieldTable<NewSubscribePackageBoughtData>& JsonFields();
};

// The single level-up package of the first generation.
struct LevelUpPackageBoughtData {
    bool hasBought = false;
    std::vector<int32_t> levelClaimed;

    static const platform::json::FieldTable<LevelUpPackageBoughtData>& JsonFields();
};

// One bought level-up package product.
struct NewLevelUpPackageBoughtData {
    NewLevelUpPackageBoughtData() = default;
    explicit NewLevelUpPackageBoughtData(int32_t product) : productId(product) {}

    int32_t GetProductId() const { return productId; }

    int32_t productId = 0;
    std::vector<int32_t> levelClaimed;

    static const platform::json::FieldTable<NewLevelUpPackageBoughtData>& JsonFields();
};

// The first top-up products bought, by final SKU in purchase order, and
// whether the hub's first top-up button shows its badge.
struct FirstTopUpBoughtData {
    std::vector<std::string> skuOfProductBought;
    bool hasNewItem = true;

    void AddSkuBought(const std::string& sku) { skuOfProductBought.push_back(sku); }
    bool HasBoughtOneProduct() const { return !skuOfProductBought.empty(); }
    bool HasNewItem() const { return hasNewItem; }
    void SetFirstTopUpHasNewItem(bool value) { hasNewItem = value; }

    static const platform::json::FieldTable<FirstTopUpBoughtData>& JsonFields();
};

// The running double-experience buff: its start (0 for none) and its length
// in days.
struct DoubleExpBoughtData {
    int32_t timePurchased = 0;
    int32_t duration = 0;

    // Seconds left of a buff started at the time for so many days, at `now`;
    // 0 once it ran out and for no buff (a start below 1).
    static int64_t SecondsLeft(int32_t timePurchased, int32_t duration, int64_t now);
    // A bought buff of so many days: it extends a running buff, counted from
    // that buff's start, and starts anew at `currentTime` after one ran out.
    void Purchase(int32_t currentTime, int32_t days);

    static const platform::json::FieldTable<DoubleExpBoughtData>& JsonFields();
};

// The unlock-all-characters offer; a new record has both times at its
// creation, so a first window is due at once.
struct AllCharactersBoughtData {
    AllCharactersBoughtData();

    int32_t endTime = 0;
    int32_t nexTimeAppear = 0;
    bool hasShowPopup = false;

    static const platform::json::FieldTable<AllCharactersBoughtData>& JsonFields();
};

// The ore-rune flash bundle offer; created like the unlock-all offer.
struct FlashSaleOreRuneBoughtData {
    FlashSaleOreRuneBoughtData();

    int32_t endTime = 0;
    int32_t nexTimeAppear = 0;
    bool receivedUltimateItem = false;
    bool hasShowPopup = false;

    static const platform::json::FieldTable<FlashSaleOreRuneBoughtData>& JsonFields();
};

// The flash sale on offer: product ids in offer order and those bought.
struct FlashSaleEventData {
    std::vector<int32_t> itemIds;
    std::vector<int32_t> itemHasBought;
    int32_t endTime = 0;
    int32_t nexTimeAppear = 0;

    // A new sale of these items: nothing of it is bought yet.
    void GenerateNewData(std::vector<int32_t> items, int32_t end, int32_t nextTimeAppear);
    // Other items for the running sale; what was bought and the times stay.
    void RefreshListItem(std::vector<int32_t> items) { itemIds = std::move(items); }
    bool HasBought(int32_t itemId) const;
    // Kept as bought once per purchase, repeats included.
    void BoughtItem(int32_t itemId) { itemHasBought.push_back(itemId); }

    static const platform::json::FieldTable<FlashSaleEventData>& JsonFields();
};

struct ShopBlackFridayItemData {
    int32_t productId = 0;
    bool soldOut = false;
    int32_t invest = 0;

    static const platform::json::FieldTable<ShopBlackFridayItemData>& JsonFields();
};

// The seasonal sale: today's items in table order, one entry per package.
struct ShopBlackFridayData {
    std::vector<ShopBlackFridayItemData> itemsData;
    std::vector<ShopBlackFridayItemData> packsData;
    int32_t lastTimeAppearInSeconds = 0;
    int32_t eventId = 0;

    // Replace a list, stamping when the items were made or which sale
    // edition the packs belong to.
    void UpdateListItem(std::vector<ShopBlackFridayItemData> items, int32_t appearedInSeconds);
    void UpdateListPack(std::vector<ShopBlackFridayItemData> packs, int32_t edition);
    // The first entry of the product; null for none.
    ShopBlackFridayItemData* FindItemData(int32_t productId);
    ShopBlackFridayItemData* FindPackData(int32_t productId);
    // True for a product the list does not hold, so that callers treat it
    // as bought; else whether it is sold out.
    bool HasBoughtItem(int32_t productId) const;
    bool HasBoughtPack(int32_t productId) const;
    // Marks the product's entry sold out; nothing for a product not listed.
    void BoughtItem(int32_t productId);
    void BoughtPack(int32_t productId);

    static const platform::json::FieldTable<ShopBlackFridayData>& JsonFields();
};

// When each once-a-day free reward was last taken (0 for never).
struct FreeEquipmentData {
    int32_t firstAdsLastTimeClaim = 0;
    int32_t secondAdsLastTimeClaim = 0;
    int32_t thirdAdsLastTimeClaim = 0;
    int32_t weaponLastTimeClaim = 0;
    int32_t armorLastTimeClaim = 0;
    int32_t accessoryLastTimeClaim = 0;

    // Each moves its one time to now, in whole seconds; the others stay.
    void ClaimFirstAds();
    void ClaimSecondAds();
    void ClaimThirdAds();
    void ClaimWeapon();
    void ClaimArmor();
    void ClaimAccessory();

    static const platform::json::FieldTable<FreeEquipmentData>& JsonFields();
};

enum class PiggyBankType : int32_t { SOUL = 0, CRYSTAL = 1 };

// Bank rows of the shop name their kind by member name.
constexpr auto EnumNames(PiggyBankType) {
    using E = PiggyBankType;
    return helpers::MakeEnumNames<E>("PiggyBankType", {
        {E::SOUL, "SOUL"},
        {E::CRYSTAL, "CRYSTAL"},
    });
}

// A piggy bank. `soulSaved` is the amount of an older layout, moved into
// `mValue` when the amount is first read.
struct PiggyBankData {
    int32_t soulSaved = 0;
    bool hasInit = false;
    int32_t purchasedCount = 0;
    int32_t mValue = 0;

    int32_t GetPurchasedCount() const { return purchasedCount; }
    // The amount held; an amount of the older layout moves into it first.
    int32_t GetSavedValue();
    // Adds the amount to the amount held.
    void SaveValue(int32_t amount);

    static const platform::json::FieldTable<PiggyBankData>& JsonFields();
};

}  // namespace userdata
