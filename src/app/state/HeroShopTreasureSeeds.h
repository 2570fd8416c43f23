#pragma once

#include "features/shop/ShopTreasureDraws.h"

namespace app {

// The card draws' seeds from the hero's saved shop-treasure seed store.
class HeroShopTreasureSeeds final : public features::ShopTreasureSeeds {
public:
    int32_t NextSeed(userdata::MainCharacterData& hero, config::ShopTreastureType category, int32_t quantity) override;
};

}  // namespace app
