#pragma once

#include <cstdint>

namespace ui {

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

}  // namespace ui
