#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "userdata/records/ItemInfo.h"

namespace userdata {
class MainCharacterData;
}

namespace app {

// What the rewards, the level-up and the new day ask of the shop.
class ShopPort {
public:
    virtual ~ShopPort() = default;
    // The chest-opening effect over the items; it closes itself after them
    // when disableWhenFinish is set, and calls finish when it ends.
    virtual void ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items,
                                         bool disableWhenFinish, std::function<void()> finish) = 0;
    // The flash sale's mark that an ultimate piece was received.
    virtual void SetReceivedUltimateItem(userdata::MainCharacterData& hero) = 0;
    // The vendor's daily refresh count back to 0.
    virtual void ResetVendorRefresh(userdata::MainCharacterData& hero) = 0;
    // The levels of the first-time purchase offers of a hero level, in
    // order; empty when none.
    virtual std::vector<int32_t> FirstTimePurchaseOfferLevels(int32_t level) = 0;
    // The first top-up offer shows that it has something new.
    virtual void MarkFirstTopUpHasNewItem() = 0;
};

}  // namespace app
