#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "config/enums/ShopEnums.h"
#include "core/signals/Signal.h"
#include "features/rewards/RandomRewardRolls.h"
#include "features/shop/BasicShopPurchases.h"
#include "platform/inject/Command.h"
#include "userdata/records/ItemInfo.h"

namespace config {
struct ShopTreasureProductInfo;
}
namespace userdata {
class MainCharacterData;
struct FreeEquipmentData;
}  // namespace userdata

// The card shop's draws: a product pays its price, rolls its cards from the
// hero's saved seed of that kind of draw, grants them, saves at once and
// reveals them; closing the reveal opens the card shop on the product's
// category again.
namespace features {

// The hero's saved seed sequences of the card draws, one per category and
// card count: the n-th draw of a kind always starts from the same seed, so
// reloading a save cannot roll a draw again.
class ShopTreasureSeeds {
public:
    virtual ~ShopTreasureSeeds() = default;
    // The next seed of the kind; its sequence moves on by one.
    virtual int32_t NextSeed(userdata::MainCharacterData& hero, config::ShopTreastureType category,
                             int32_t quantity) = 0;
};

// What the reveal shows: the product bought (none when the cards were won
// elsewhere), the cards, what runs when it closes and whether it goes away
// then.
class ShowShopTreasureChestFxParameter {
public:
    ShowShopTreasureChestFxParameter(const config::ShopTreasureProductInfo* product,
                                     std::vector<std::shared_ptr<userdata::ItemInfo>> items,
                                     std::function<void()> onFinish, bool disableWhenFinish)
        : product(product), items(std::move(items)), onFinish(std::move(onFinish)), disable(disableWhenFinish) {}
    ShowShopTreasureChestFxParameter(std::vector<std::shared_ptr<userdata::ItemInfo>> items,
                                     std::function<void()> onFinish, bool disableWhenFinish)
        : ShowShopTreasureChestFxParameter(nullptr, std::move(items), std::move(onFinish), disableWhenFinish) {}

    const config::ShopTreasureProductInfo* ProductInfo() const { return product; }
    const std::vector<std::shared_ptr<userdata::ItemInfo>>& ItemInfos() const { return items; }
    const std::function<void()>& OnFinish() const { return onFinish; }
    bool DisableWhenFinish() const { return disable; }

private:
    const config::ShopTreasureProductInfo* product;
    std::vector<std::shared_ptr<userdata::ItemInfo>> items;
    std::function<void()> onFinish;
    bool disable;
};

struct BuyTreasureSignal : core::Signal<const config::ShopTreasureProductInfo*> {};
struct ShowShopTreasureChestFxPopupSignal : core::Signal<ShowShopTreasureChestFxParameter> {};

// The last claim of a free-equipment sub-category; none for any other
// sub-category.
std::optional<int64_t> LastFreeEquipmentClaim(const userdata::FreeEquipmentData& claims,
                                              config::ShopTreasureSubTabType subCategory);
// Whether a free draw last taken at `lastClaim` may be taken at `now`: once
// now lies on a later calendar day (both in seconds since 1970).
bool IsFreeEquipmentAvailable(int64_t lastClaim, int64_t now);

// The cards of one draw, rolled from the engine's generator as it stands:
// `quantity` from the base entry, then one from the bonus entry when there
// is one. A pet draw rolls pets, a rune draw one-rune stacks, every other
// category equipment. A card whose entry cannot be rolled is left out
// (its roll logged it).
std::vector<std::shared_ptr<userdata::ItemInfo>> GeneratItem(const config::ShopTreasureProductInfo& product,
                                                             const RandomRewardRolls& rolls);

// Buys a card draw. The price is paid in the product's currency (crystals,
// or video points for a free draw); a free draw already taken this calendar
// day is refused with a tooltip before anything is asked. Once paid: the
// purchase is reported, the cards are rolled from the hero's next seed of
// the kind and granted without the reward popup, the quests hear the
// number of cards opened (the bonus card aside), a free draw records its
// claim, the save is written at once, the success is told, and the screen
// dims for the reveal, whose closing opens the card shop on the product's
// category. The engine's generator is reseeded from the clock afterwards.
class BuyTreasureCmd final : public platform::inject::Command<const config::ShopTreasureProductInfo*> {
public:
    struct Services {
        ShopPurchaseServices purchase;
        RandomRewardRolls rolls;
        std::shared_ptr<ShopTreasureSeeds> seeds;
        std::function<userdata::MainCharacterData*()> hero;
        std::function<void()> forceSave;
    };

    explicit BuyTreasureCmd(Services services) : services_(std::move(services)) {}
    explicit BuyTreasureCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ShopTreasureProductInfo* product) override;

private:
    Services services_;
};

}  // namespace features
