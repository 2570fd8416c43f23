#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/FeatureName.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"

namespace userdata {

// The player's country as the country look-up answered it.
struct CountryInfo {
    std::string CountryName = "N/A";
    std::string CountryCode = "N/A";
    std::string timeZone;
    bool hasFound = false;

    static const platform::json::FieldTable<CountryInfo>& JsonFields();
};

// The features unlocked for a hero, each once.
struct FeatureUnlockedData {
    std::vector<helpers::FeatureName> featuresUnlocked;

    bool HasUnlocked(helpers::FeatureName featureName) const;
    // Adds the feature unless it is already there.
    void UnlockFeature(helpers::FeatureName featureName);

    static const platform::json::FieldTable<FeatureUnlockedData>& JsonFields();
};

// A per-hero store of upcoming random seeds, a short list per key text, and
// the hero's creation time the seeds derive from.
struct AbsRandomSeedData {
    platform::json::OrderedMap<std::vector<int32_t>> randomSeeds;
    int32_t timeCreateCharacter = 0;

    static const platform::json::FieldTable<AbsRandomSeedData>& JsonFields();
};

struct CraftRandomSeedData : AbsRandomSeedData {
    static const platform::json::FieldTable<CraftRandomSeedData>& JsonFields();
};
struct ShopTreasureRandomSeedData : AbsRandomSeedData {
    static const platform::json::FieldTable<ShopTreasureRandomSeedData>& JsonFields();
};
struct ReforgeRandomSeedData : AbsRandomSeedData {
    static const platform::json::FieldTable<ReforgeRandomSeedData>& JsonFields();
};
struct SalvageItemRandomSeedData : AbsRandomSeedData {
    static const platform::json::FieldTable<SalvageItemRandomSeedData>& JsonFields();
};
struct RewardRandomSeedData : AbsRandomSeedData {
    static const platform::json::FieldTable<RewardRandomSeedData>& JsonFields();
};

// The hero's seed stores, one per kind of menu roll.
struct RandomSeedData {
    CraftRandomSeedData craftRandomSeedData;
    ShopTreasureRandomSeedData shopTreasureRandomSeedData;
    ReforgeRandomSeedData reforgeRandomSeedData;
    SalvageItemRandomSeedData salvageItemRandomSeedData;
    RewardRandomSeedData rewardRandomSeedData;

    // Writes the creation time into all five stores.
    void SetTimeCreateCharacter(int32_t seconds);

    static const platform::json::FieldTable<RandomSeedData>& JsonFields();
};

}  // namespace userdata
