/*
 * Checks the queues of random seeds kept in a hero's saved store. A key supplies the queue's name
 * and an offset; on first use the queue gets two consecutive seeds, starting at the creation time
 * plus that offset. Each draw takes the front seed and appends the one after the last, so the
 * saved queue decides what comes next. RandomSeeds works directly on the store it is given, which
 * is why the tests inspect the store after drawing.
 */
#include "services/state/RandomSeedStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/state/HeroShopTreasureSeeds.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using app::RandomSeeds;
using Seeds = std::vector<int32_t>;

// In seconds, and far enough below the int32_t maximum of 2,147,483,647 that the offsets used with
// it do not wrap.
constexpr int32_t kCreated = 1'600'000'000;

userdata::AbsRandomSeedData StoreCreatedAt(int32_t seconds) {
    userdata::AbsRandomSeedData store;
    store.timeCreateCharacter = seconds;
    return store;
}

TEST(RandomSeedStoreTest, ARandomEquipmentRollRunsFromTheCreationTimePlusItsOffset) {
    userdata::AbsRandomSeedData store = StoreCreatedAt(kCreated);
    RandomSeeds seeds(store);
    const app::RewardRandomSeedKey randomEquipment(8);
    // Reward key 8 has the offset 8 * 100 + 100 = 900, which is added to the creation time for the
    // first seed.
    EXPECT_EQ(seeds.GetRandomSeed(randomEquipment), 1'600'000'900);
    EXPECT_EQ(seeds.GetRandomSeed(randomEquipment), 1'600'000'901);
    EXPECT_EQ(seeds.GetRandomSeed(randomEquipment), 1'600'000'902);
    ASSERT_NE(store.randomSeeds.Find("8"), nullptr);
    // The queue began as 900 and 901 past the creation time. Three draws removed 900 to 902 and
    // appended 902 to 904, so two seeds are waiting again.
    EXPECT_EQ(*store.randomSeeds.Find("8"), (Seeds{1'600'000'903, 1'600'000'904}));
}

TEST(RandomSeedStoreTest, EachKeyHasItsTextAndOffset) {
    struct Case {
        // Only a reference is held, so each key must be a named object that outlives the list; a
        // temporary would dangle.
        const app::IGetRandomSeedKey& key;
        std::string text;
        int64_t offset;
    };
    const app::CraftRandomSeedKey craft(config::EquipmentType::WEAPON, config::Rarity::RARE);
    const app::CraftRandomSeedKey craftRing(config::EquipmentType::RING, config::Rarity::LEGENDARY);
    const app::ShopTreasureRandomSeedKey treasure(config::ShopTreastureType::RUNE, 10);
    const app::ReforeRandomSeedkey reforge(12, userdata::RuneType::REFORGE_TIER);
    const app::SalvageItemRandomSeedKey salvage(app::EnhanceItemType::EQUIPMENT, 7);
    const app::SalvageItemRandomSeedKey salvagePet(app::EnhanceItemType::PET, 3);
    const app::RewardRandomSeedKey reward(15);
    // The offsets are written as sums to show each part. For RING_LEGENDARY the rarity gives 4 *
    // 5, the equipment type 4 * 100 and the base 100, 520 in all; for RUNE_10 the sum is 50 + 500
    // + 100 = 650.
    const std::vector<Case> cases{
        {craft, "WEAPON_RARE", 3 * 5 + 0 * 100 + 100},
        {craftRing, "RING_LEGENDARY", 4 * 5 + 4 * 100 + 100},
        {treasure, "RUNE_10", 10 * 5 + 5 * 100 + 100},
        {reforge, "REFORGE_TIER_12", 54 + 12 * 50 + 100},
        {salvage, "EQUIPMENT_7", 0 * 100 + 7 * 10 + 100},
        {salvagePet, "PET_3", 1 * 100 + 3 * 10 + 100},
        {reward, "15", 15 * 100 + 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.GetKey(), c.text);
        EXPECT_EQ(c.key.RandomSeedInitBonusValue(), c.offset) << c.text;
        userdata::AbsRandomSeedData store = StoreCreatedAt(kCreated);
        // Init fills the queue without drawing from it, so both starting seeds are still there to
        // compare.
        RandomSeeds(store).Init(c.key);
        ASSERT_NE(store.randomSeeds.Find(c.text), nullptr) << c.text;
        const auto first = static_cast<int32_t>(kCreated + c.offset);
        EXPECT_EQ(*store.randomSeeds.Find(c.text), (Seeds{first, first + 1})) << c.text;
    }
}

TEST(RandomSeedStoreTest, KeysWithTheSameOffsetKeepSeparateQueues) {
    const app::SalvageItemRandomSeedKey equipment(app::EnhanceItemType::EQUIPMENT, 11);
    const app::SalvageItemRandomSeedKey pet(app::EnhanceItemType::PET, 1);
    // 11 * 10 + 100 and 1 * 100 + 1 * 10 + 100 both make 210. The test means nothing unless the
    // offsets are equal, so this is asserted first.
    ASSERT_EQ(equipment.RandomSeedInitBonusValue(), 210);
    ASSERT_EQ(pet.RandomSeedInitBonusValue(), 210);
    userdata::AbsRandomSeedData store = StoreCreatedAt(kCreated);
    RandomSeeds seeds(store);
    EXPECT_EQ(seeds.GetRandomSeed(equipment), kCreated + 210);
    EXPECT_EQ(seeds.GetRandomSeed(equipment), kCreated + 211);
    // Two draws for the equipment key have not moved the pet queue, which still begins at its own
    // first seed.
    EXPECT_EQ(seeds.GetRandomSeed(pet), kCreated + 210);
    EXPECT_EQ(*store.randomSeeds.Find("EQUIPMENT_11"), (Seeds{kCreated + 212, kCreated + 213}));
    EXPECT_EQ(*store.randomSeeds.Find("PET_1"), (Seeds{kCreated + 211, kCreated + 212}));
}

TEST(RandomSeedStoreTest, HeroesAndKeysRunIndependently) {
    userdata::AbsRandomSeedData first = StoreCreatedAt(kCreated);
    userdata::AbsRandomSeedData second = StoreCreatedAt(kCreated + 1000);
    const app::RewardRandomSeedKey rune(10);
    const app::RewardRandomSeedKey pet(15);
    // Each call wraps the store anew, so the last draw can reach 1101 only if the position is kept
    // in the store. The draws for the other hero and the other key in between do not advance it.
    EXPECT_EQ(RandomSeeds(first).GetRandomSeed(rune), kCreated + 1100);
    EXPECT_EQ(RandomSeeds(second).GetRandomSeed(rune), kCreated + 2100);
    EXPECT_EQ(RandomSeeds(first).GetRandomSeed(pet), kCreated + 1600);
    EXPECT_EQ(RandomSeeds(first).GetRandomSeed(rune), kCreated + 1101);
}

// A card draw takes the next seed of its category and card count from the
// hero's saved store, so the saved state decides the cards.
TEST(RandomSeedStoreTest, ACardDrawTakesTheHerosNextSeedOfItsKind) {
    userdata::MainCharacterData hero;
    app::HeroShopTreasureSeeds seeds;
    // The test sets no creation time, so the first seed is taken as it comes and only the steps
    // from it are checked.
    const int32_t first = seeds.NextSeed(hero, config::ShopTreastureType::WEAPON, 10);
    EXPECT_EQ(seeds.NextSeed(hero, config::ShopTreastureType::WEAPON, 10), first + 1);
    const int32_t single = seeds.NextSeed(hero, config::ShopTreastureType::WEAPON, 1);
    EXPECT_EQ(seeds.NextSeed(hero, config::ShopTreastureType::WEAPON, 1), single + 1) << "its own sequence";
    const userdata::AbsRandomSeedData& store = hero.GetRandomSeedData().shopTreasureRandomSeedData;
    const std::string key = app::ShopTreasureRandomSeedKey(config::ShopTreastureType::WEAPON, 10).GetKey();
    ASSERT_NE(store.randomSeeds.Find(key), nullptr);
    EXPECT_EQ(*store.randomSeeds.Find(key), (Seeds{first + 2, first + 3})) << "the next draws are saved";
}

TEST(RandomSeedStoreTest, ASavedEmptyQueueAnswersTheClockFallbackAndStaysEmpty) {
    userdata::AbsRandomSeedData store = StoreCreatedAt(kCreated);
    store.randomSeeds.Set("8", {});
    RandomSeeds seeds(store);
    // A queue that exists but is empty is not started again from the creation time, which would
    // give an offset of 900. The second use shows that the fallback value was not queued either.
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(seeds.GetRandomSeed(app::RewardRandomSeedKey(8)), std::numeric_limits<int32_t>::max());
    }
    EXPECT_TRUE(store.randomSeeds.Find("8")->empty());
}

// Sums past the saved width roll over instead of overflowing.
TEST(RandomSeedStoreTest, SeedsPastTheSavedWidthWrapAround) {
    userdata::AbsRandomSeedData store = StoreCreatedAt(std::numeric_limits<int32_t>::max() - 1000);
    RandomSeeds seeds(store);
    const app::RewardRandomSeedKey randomPet(15);  // offset 1600
    // The sum is the maximum - 1000 + 1600, or 600 past the maximum. The first step past it lands
    // on the minimum, so the result is the minimum + 599.
    EXPECT_EQ(seeds.GetRandomSeed(randomPet), std::numeric_limits<int32_t>::min() + 599);
    store.randomSeeds.Set("9", {std::numeric_limits<int32_t>::max()});
    EXPECT_EQ(seeds.GetRandomSeed(app::RewardRandomSeedKey(9)), std::numeric_limits<int32_t>::max());
    // A queue saved with one seed keeps that length: the draw removes the maximum and appends its
    // successor, which wraps to the minimum.
    EXPECT_EQ(*store.randomSeeds.Find("9"), (Seeds{std::numeric_limits<int32_t>::min()}));
}

TEST(RandomSeedStoreTest, TheHeroWritesItsCreationTimeIntoEveryStoreOnEachFetch) {
    userdata::MainCharacterData hero;
    hero.SetTimeCreateCharacter(kCreated);
    userdata::RandomSeedData& data = hero.GetRandomSeedData();
    // The five stores have different types, so each address is cast to the common base to give the
    // list a single element type.
    for (const userdata::AbsRandomSeedData* store :
         {static_cast<userdata::AbsRandomSeedData*>(&data.craftRandomSeedData),
          static_cast<userdata::AbsRandomSeedData*>(&data.shopTreasureRandomSeedData),
          static_cast<userdata::AbsRandomSeedData*>(&data.reforgeRandomSeedData),
          static_cast<userdata::AbsRandomSeedData*>(&data.salvageItemRandomSeedData),
          static_cast<userdata::AbsRandomSeedData*>(&data.rewardRandomSeedData)}) {
        EXPECT_EQ(store->timeCreateCharacter, kCreated);
    }
    // A wrong time is planted in one store by hand. The next fetch must overwrite it, so the
    // reward seed comes to 7 + 900 past kCreated and not 5 + 900.
    data.rewardRandomSeedData.timeCreateCharacter = 5;
    hero.SetTimeCreateCharacter(kCreated + 7);
    EXPECT_EQ(app::GetRewardRandomSeedData(hero.GetRandomSeedData()).GetRandomSeed(app::RewardRandomSeedKey(8)),
              kCreated + 907);
    EXPECT_EQ(app::GetCraftRandomSeedData(hero.GetRandomSeedData())
                  .GetRandomSeed(app::CraftRandomSeedKey(config::EquipmentType::HELMET, config::Rarity::COMMON)),
              kCreated + 7 + 5 + 200 + 100);
}

}  // namespace GAME_FILE_LOCAL
