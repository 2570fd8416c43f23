#pragma once

#include <cstdint>
#include <string_view>

namespace services {

// Where an offer was opened from, for the shop's analytics.
enum class ItemLocationId : int32_t {
    CosmeticGallery = 0,
    MainSceneNotify = 1,
    MainScene = 2,
    ShopTabPack = 3,
    ShopTabHot = 4,
    ResourceBar = 5,
    ShopBlackFriday = 6,
};

struct ItemLocationIdMethods {
    // "CosmeticGallery", "MainScene.Notify", "MainScene", "Shop.PackTab",
    // "Shop.HotTab", "ResourceBar", "Shop.BlackFriday"; "Unknown" for any
    // other number.
    static std::string_view StringValue(ItemLocationId location);
};

}  // namespace services
