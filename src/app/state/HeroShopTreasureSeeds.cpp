/*
 * Draws a seed from the store inside the hero's own random seed data, under a key made from both
 * category and quantity.
 */
#include "app/state/HeroShopTreasureSeeds.h"

#include "services/state/RandomSeedStore.h"
#include "userdata/MainCharacterData.h"

namespace app {

int32_t HeroShopTreasureSeeds::NextSeed(userdata::MainCharacterData& hero, config::ShopTreastureType category,
                                        int32_t quantity) {
    return GetShopTreastureRandomSeedData(hero.GetRandomSeedData()).GetRandomSeed(ShopTreasureRandomSeedKey(category, quantity));
}

}  // namespace app
