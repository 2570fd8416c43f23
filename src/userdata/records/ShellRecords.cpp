/*
 * Keeps a hero's small records: the country answer, the unlocked features and five stores of
 * random seeds, each paired with a table that ties JSON names to its members. The seed stores
 * share one base type, so a single loop can stamp the creation time into them and their tables can
 * be built from the base table. Each table is made on the first call of its JsonFields and the
 * same object is handed out from then on.
 */
#include "userdata/records/ShellRecords.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

// Walks the list from the front, so the cost grows with its length; an empty list gives false.
bool FeatureUnlockedData::HasUnlocked(helpers::FeatureName featureName) const {
    return std::find(featuresUnlocked.begin(), featuresUnlocked.end(), featureName) != featuresUnlocked.end();
}

// This check is what keeps each feature listed once. The vector is public, so code that pushes to
// it directly bypasses the check.
void FeatureUnlockedData::UnlockFeature(helpers::FeatureName featureName) {
    if (!HasUnlocked(featureName)) featuresUnlocked.push_back(featureName);
}

// Changes only the time. Seeds already in `randomSeeds` stay as they are.
void RandomSeedData::SetTimeCreateCharacter(int32_t seconds) {
    // The list type is spelled out because the five addresses have five different types, and a
    // bare braced list could not be deduced. A store added to the record has to be added here too,
    // or it keeps its old time.
    for (AbsRandomSeedData* store : std::initializer_list<AbsRandomSeedData*>{
             &craftRandomSeedData, &shopTreasureRandomSeedData, &reforgeRandomSeedData, &salvageItemRandomSeedData,
             &rewardRandomSeedData}) {
        store->timeCreateCharacter = seconds;
    }
}

const FieldTable<CountryInfo>& CountryInfo::JsonFields() {
    // The texts are written out separately from the C++ names, so renaming a member leaves its
    // JSON name alone.
    static const auto table = FieldTable<CountryInfo>("CountryInfo")
                                  .Field("CountryName", &CountryInfo::CountryName)
                                  .Field("CountryCode", &CountryInfo::CountryCode)
                                  .Field("timeZone", &CountryInfo::timeZone)
                                  .Field("hasFound", &CountryInfo::hasFound);
    return table;
}

const FieldTable<FeatureUnlockedData>& FeatureUnlockedData::JsonFields() {
    static const auto table =
        FieldTable<FeatureUnlockedData>("FeatureUnlockedData").Field("featuresUnlocked", &FeatureUnlockedData::featuresUnlocked);
    return table;
}

const FieldTable<AbsRandomSeedData>& AbsRandomSeedData::JsonFields() {
    static const auto table = FieldTable<AbsRandomSeedData>("AbsRandomSeedData")
                                  .Field("randomSeeds", &AbsRandomSeedData::randomSeeds)
                                  .Field("timeCreateCharacter", &AbsRandomSeedData::timeCreateCharacter);
    return table;
}

const FieldTable<CraftRandomSeedData>& CraftRandomSeedData::JsonFields() {
    // Takes its fields from the base table, so a field added there needs no second entry here; the
    // four tables below do the same.
    static const auto table = FieldTable<CraftRandomSeedData>("CraftRandomSeedData").Members(AbsRandomSeedData::JsonFields());
    return table;
}

const FieldTable<ShopTreasureRandomSeedData>& ShopTreasureRandomSeedData::JsonFields() {
    static const auto table = FieldTable<ShopTreasureRandomSeedData>("ShopTreasureRandomSeedData").Members(AbsRandomSeedData::JsonFields());
    return table;
}

const FieldTable<ReforgeRandomSeedData>& ReforgeRandomSeedData::JsonFields() {
    static const auto table = FieldTable<ReforgeRandomSeedData>("ReforgeRandomSeedData").Members(AbsRandomSeedData::JsonFields());
    return table;
}

const FieldTable<SalvageItemRandomSeedData>& SalvageItemRandomSeedData::JsonFields() {
    static const auto table = FieldTable<SalvageItemRandomSeedData>("SalvageItemRandomSeedData").Members(AbsRandomSeedData::JsonFields());
    return table;
}

const FieldTable<RewardRandomSeedData>& RewardRandomSeedData::JsonFields() {
    static const auto table = FieldTable<RewardRandomSeedData>("RewardRandomSeedData").Members(AbsRandomSeedData::JsonFields());
    return table;
}

const FieldTable<RandomSeedData>& RandomSeedData::JsonFields() {
    // Nests each store under its own name, which keeps their seeds apart although the stores have
    // the same fields.
    static const auto table = FieldTable<RandomSeedData>("RandomSeedData")
                                  .Field("craftRandomSeedData", &RandomSeedData::craftRandomSeedData)
                                  .Field("shopTreasureRandomSeedData", &RandomSeedData::shopTreasureRandomSeedData)
                                  .Field("reforgeRandomSeedData", &RandomSeedData::reforgeRandomSeedData)
                                  .Field("salvageItemRandomSeedData", &RandomSeedData::salvageItemRandomSeedData)
                                  .Field("rewardRandomSeedData", &RandomSeedData::rewardRandomSeedData);
    return table;
}

}  // namespace userdata
