#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "features/rewards/RandomRewardRolls.h"
#include "features/shop/BasicShopPurchases.h"
#include "features/worldmap/WorldMapScreenServices.h"
#include "helpers/CardAttributor.h"
#include "platform/inject/Command.h"

namespace config {
class ShopVendorConfig;
struct ShopVendorProductInfo;
}  // namespace config
namespace platform::engine {
class Random;
}
namespace userdata {
class MainCharacterData;
struct ShopVendorData;
struct ShopVendorItemData;
}  // namespace userdata

// The vendor: ten items drawn by weight from the table's bracket of the
// hero's level, each bought once (a video-point item after as many videos
// as its price), renewed by itself on a cooldown grid and early for
// crystals a few times a day.
namespace features {

// The hero's level by the hero table; 1 without the table.
int32_t ShopHeroLevel(const WorldMapScreenServices& screen, const userdata::MainCharacterData& hero);

// How many items an offer holds.
inline constexpr int32_t kShopVendorItemCount = 10;

// The saved record's operations.
void ResetRefreshCount(userdata::ShopVendorData& data);
void CountRefresh(userdata::ShopVendorData& data);
void UpdateListItem(userdata::ShopVendorData& data, std::vector<userdata::ShopVendorItemData> items,
                    int32_t lastTimeAppearInSeconds);
// The first item of the product; null for none.
userdata::ShopVendorItemData* FindShopVendorItemData(userdata::ShopVendorData& data, int32_t productId);
bool IsValid(const userdata::ShopVendorItemData& item);

// A product as a card of its id and weight.
helpers::Card ConvertToCard(const config::ShopVendorProductInfo& product);
// The item a product hands over: a rolled piece for equipment, a rolled
// one-rune stack for a rune, otherwise the product's value of its kind once.
// A roll that cannot be made leaves the item without one (not shown).
userdata::ShopVendorItemData ConvertToShopVendorItemData(const config::ShopVendorProductInfo& product,
                                                         const RandomRewardRolls& rolls);
// At most `pickCount` items of different products of the level's bracket,
// drawn by weight without replacement from `generator`; a bracket short of
// rows of positive weight gives what it has.
std::vector<userdata::ShopVendorItemData> GenerateListShopVendorItemDatas(const config::ShopVendorConfig& vendor,
                                                                          const RandomRewardRolls& rolls,
                                                                          int32_t characterLv, int32_t pickCount,
                                                                          platform::engine::Random& generator);
// A new offer that appeared at `timeInSecond`; an early refresh counts.
void RefreshShopVendorItem(userdata::ShopVendorData& data, int64_t timeInSecond, const config::ShopVendorConfig& vendor,
                           const RandomRewardRolls& rolls, int32_t characterLv, bool countRefreshTime,
                           platform::engine::Random& generator);
// Seconds to the next automatic renewal, never below 0.
int64_t GetTimeResetShopVendorInSecond(const userdata::ShopVendorData& data, const config::ShopVendorConfig& vendor,
                                       int64_t now);
// The renewal due when the vendor opens at `now`: an empty offer appears
// now; one older than the cooldown is redrawn at the latest point of the
// cooldown grid of its appearance; a newer one stays. True when it drew.
bool RenewShopVendorIfDue(userdata::ShopVendorData& data, double now, const config::ShopVendorConfig& vendor,
                          const RandomRewardRolls& rolls, int32_t characterLv, platform::engine::Random& generator);
// The early refreshes still allowed today.
int32_t RemainingShopVendorRefreshes(const userdata::ShopVendorData& data, const config::ShopVendorConfig& vendor);

// The vendor item the buy button asks for, by its product.
struct BuyShopVendorItemSignal : core::Signal<int32_t> {};
struct RefreshShopVendorSignal : core::Signal<> {};
struct SaveShopVendorDataSignal : core::Signal<> {};

// What the vendor's commands reach besides the payment and the grant.
struct ShopVendorServices {
    ShopPurchaseServices purchase;
    RandomRewardRolls rolls;
    std::function<userdata::MainCharacterData*()> hero;
    std::function<std::shared_ptr<const config::ShopVendorConfig>()> vendor;
    std::function<int32_t(const userdata::MainCharacterData&)> heroLevel;

    static ShopVendorServices From(const platform::inject::InjectionBinder& binder);
};

// Buys an item of the current offer: the row of its product in the bracket
// of the hero's level is paid in its currency (one video at a time for a
// video-point row, the price with its fraction dropped otherwise). Each
// payment counts; the item is handed over with the reward popup once the
// payments reach a video-point price, or at once, and is sold out then.
// Each payment is told, saved and reported. A sold-out item, one the offer
// does not hold or whose row the bracket lacks is refused (logged).
class BuyShopVendorItemCmd final : public platform::inject::Command<int32_t> {
public:
    explicit BuyShopVendorItemCmd(ShopVendorServices services) : services_(std::move(services)) {}
    explicit BuyShopVendorItemCmd(const platform::inject::InjectionBinder& binder)
        : BuyShopVendorItemCmd(ShopVendorServices::From(binder)) {}
    void Execute(int32_t productId) override;

private:
    ShopVendorServices services_;
};

// An early refresh, once paid: a new offer from now, counted; told and
// saved.
class RefreshShopVendorCmd final : public platform::inject::Command<> {
public:
    explicit RefreshShopVendorCmd(ShopVendorServices services) : services_(std::move(services)) {}
    explicit RefreshShopVendorCmd(const platform::inject::InjectionBinder& binder)
        : RefreshShopVendorCmd(ShopVendorServices::From(binder)) {}
    void Execute() override;

private:
    ShopVendorServices services_;
};

// Saves the hero's record.
class SaveShopVendorDataCmd final : public platform::inject::Command<> {
public:
    explicit SaveShopVendorDataCmd(const platform::inject::InjectionBinder&) {}
    void Execute() override;
};

}  // namespace features
