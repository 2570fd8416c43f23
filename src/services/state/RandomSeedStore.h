#pragma once

#include <cstdint>

#include "services/state/RandomSeedKeys.h"
#include "userdata/records/ShellRecords.h"

namespace app {

// The seed queues of one hero's store (saved in the hero's data), read and
// advanced by key. A key's seeds run T + B, T + B + 1, T + B + 2, ... one per
// use, T the hero's creation time and B the key's offset; the saved list
// always holds the next two. The sums are made in 64 bits and wrapped to the
// saved 32 bits on purpose, so a late creation time rolls over instead of
// overflowing.
class RandomSeeds {
public:
    explicit RandomSeeds(userdata::AbsRandomSeedData& store) : store(store) {}

    // Creates the key's queue if absent and appends T + B and T + B + 1.
    void Init(const IGetRandomSeedKey& key);
    // The key's next seed; the queue moves on by one. A queue that cannot
    // answer (a saved empty list) leaves the list as it is and answers the
    // current time in milliseconds saturated to 32 bits.
    int32_t GetRandomSeed(const IGetRandomSeedKey& key);

private:
    userdata::AbsRandomSeedData& store;
};

// A store's queues typed by the key it is rolled with.
template <class Key>
class RandomSeedStore {
public:
    explicit RandomSeedStore(userdata::AbsRandomSeedData& store) : seeds(store) {}

    void Init(const Key& key) { seeds.Init(key); }
    int32_t GetRandomSeed(const Key& key) { return seeds.GetRandomSeed(key); }

private:
    RandomSeeds seeds;
};

// The hero's five stores, each with its key.
inline RandomSeedStore<CraftRandomSeedKey> GetCraftRandomSeedData(userdata::RandomSeedData& data) {
    return RandomSeedStore<CraftRandomSeedKey>(data.craftRandomSeedData);
}
inline RandomSeedStore<ShopTreasureRandomSeedKey> GetShopTreastureRandomSeedData(userdata::RandomSeedData& data) {
    return RandomSeedStore<ShopTreasureRandomSeedKey>(data.shopTreasureRandomSeedData);
}
inline RandomSeedStore<ReforeRandomSeedkey> GetReforgeRandomSeedData(userdata::RandomSeedData& data) {
    return RandomSeedStore<ReforeRandomSeedkey>(data.reforgeRandomSeedData);
}
inline RandomSeedStore<SalvageItemRandomSeedKey> GetSalvageItemRandomSeedData(userdata::RandomSeedData& data) {
    return RandomSeedStore<SalvageItemRandomSeedKey>(data.salvageItemRandomSeedData);
}
inline RandomSeedStore<RewardRandomSeedKey> GetRewardRandomSeedData(userdata::RandomSeedData& data) {
    return RandomSeedStore<RewardRandomSeedKey>(data.rewardRandomSeedData);
}

}  // namespace app
