/*
 * Maps a shop location to its analytics text with a constexpr switch that keeps no state.
 */
#pragma once

#include "ui/views/ItemLocationId.h"

namespace ui {

struct ItemLocationIdMethods {
    // The location's text in the analytics; "Unknown" outside the enumeration.
    static constexpr const char* StringValue(ItemLocationId location) {
        // There is no default label, so a compiler that checks enum switches can warn about a
        // location without a text.
        switch (location) {
            case ItemLocationId::CosmeticGallery: return "CosmeticGallery";
            case ItemLocationId::MainSceneNotify: return "MainScene.Notify";
            case ItemLocationId::MainScene: return "MainScene";
            // The text is not always the enumerator's name: ShopTabPack gives "Shop.PackTab".
            case ItemLocationId::ShopTabPack: return "Shop.PackTab";
            case ItemLocationId::ShopTabHot: return "Shop.HotTab";
            case ItemLocationId::ResourceBar: return "ResourceBar";
            case ItemLocationId::ShopBlackFriday: return "Shop.BlackFriday";
        }
        return "Unknown";
    }
};

}  // namespace ui
