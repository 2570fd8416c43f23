/*
 * Steps rune rarities up and down and changes the counts of rune and crafting material stacks,
 * writing gains and uses to the stack's own log. A change is checked first, and a refused one
 * returns false before the count or log is touched. An accepted one moves mCount and then logs the
 * same number, so the two have to be changed together. The JsonFields tables bind the members to
 * their JSON keys.
 */
#include "userdata/records/RuneAndMaterial.h"

#include <fmt/format.h>

#include <limits>

#include "core/Errors.h"
#include "platform/json/Mapper.h"

namespace userdata {

namespace {

// Whether `number` more would still fit a 32-bit count (a negative number
// always fits).
bool FitsOnto(int32_t held, int32_t number) {
    // Widening to 64 bits before the addition keeps the sum from overflowing: 2147483647 held plus
    // 1 gives 2147483648, which is over the limit, so the answer is false.
    return int64_t{held} + number <= std::numeric_limits<int32_t>::max();
}

// Must stay in ascending order, because Higher takes the first match from the front and Lower the
// first from the back.
constexpr RuneRarity kRuneRarities[] = {RuneRarity::DAMAGED, RuneRarity::COMMON, RuneRarity::MAGIC, RuneRarity::RARE,
                                        RuneRarity::LEGENDARY};

}  // namespace

RuneRarity RuneRarityMethods::Higher(RuneRarity rarity) {
    // RARE (40) skips the entries up to 40 and returns LEGENDARY (50).
    for (RuneRarity candidate : kRuneRarities)
        if (candidate > rarity) return candidate;
    throw core::InvalidOperationError(
        fmt::format("Rarity '{0}' is highest. There is no higher rarity", helpers::EnumToString(rarity)));
}

RuneRarity RuneRarityMethods::Lower(RuneRarity rarity) {
    // Walking backwards makes the first smaller entry the nearest one: RARE (40) gives MAGIC (30),
    // not DAMAGED.
    for (auto it = std::rbegin(kRuneRarities); it != std::rend(kRuneRarities); ++it)
        if (*it < rarity) return *it;
    throw core::InvalidOperationError(
        fmt::format("Rarity '{0}' is lowest. There is no lower rarity", helpers::EnumToString(rarity)));
}

Rune Rune::WithInitialCount(int32_t collectId, int32_t count, RuneType type, RuneRarity rarity) {
    Rune rune;
    rune.collectId = collectId;
    rune.type = type;
    rune.rarity = rarity;
    rune.mCount = count;
    // The count was set directly rather than through IncreaseBy, so the gain has to be logged
    // here.
    rune.RuneLogData.Add(count, RewardReason::CharacterInit);
    return rune;
}

bool Rune::IsIncreasableBy(int32_t number) const { return FitsOnto(mCount, number); }

bool Rune::IncreaseBy(int32_t number, RewardReason rewardReason) {
    // The sign needs its own test, since IsIncreasableBy accepts negative numbers.
    if (number < 0 || !IsIncreasableBy(number)) return false;
    mCount += number;
    RuneLogData.Add(number, rewardReason);
    return true;
}

bool Rune::DecreaseBy(int32_t number, ConsumeRuneReason reason) {
    // Taking a negative number would add runes.
    if (number < 0 || !IsDecreasableBy(number)) return false;
    const int32_t before = mCount;
    mCount -= number;
    RuneLogData.Consume(number, reason);
    // The count stays equal only when number is 0; the use of 0 has then already been logged by
    // Consume, and this adds the second note.
    if (mCount == before) RuneLogData.BuyItemButNotConsume(number, reason);
    return true;
}

// Zero and negative amounts pass without a range check; Add turns the negative ones away itself.
bool CraftingMaterial::IsIncreasableBy(int32_t amount) const { return !(amount > 0 && !FitsOnto(mCount, amount)); }

bool CraftingMaterial::Add(int32_t amount, RewardReason reason) {
    if (amount < 0 || !IsIncreasableBy(amount)) return false;
    mCount += amount;
    CraftingMaterialLogData.Add(amount, reason);
    return true;
}

bool CraftingMaterial::Consume(int32_t amount, ConsumeCraftingMaterialReason reason) {
    // Consuming a negative amount would add material.
    if (amount < 0 || !IsConsumable(amount)) return false;
    const int32_t before = mCount;
    mCount -= amount;
    CraftingMaterialLogData.Consume(amount, reason);
    if (mCount == before) CraftingMaterialLogData.BuyItemButNotConsume(amount, reason);
    return true;
}

using platform::json::FieldTable;

// The table is built on the first call and shared afterwards. The count appears both as a plain
// field and as a property that goes through count and SetCount, both ending in mCount.
const FieldTable<Rune>& Rune::JsonFields() {
    static const auto table = FieldTable<Rune>("Rune")
                                  .Field("collectId", &Rune::collectId)
                                  .Field("type", &Rune::type)
                                  .Field("rarity", &Rune::rarity)
                                  .Field("RuneLogData", &Rune::RuneLogData)
                                  .Field("mCount", &Rune::mCount)
                                  .Property("count", &Rune::count, &Rune::SetCount);
    return table;
}

// The key here is "collectID", while Rune uses "collectId"; the two spellings are separate keys
// and must not be unified.
const FieldTable<CraftingMaterial>& CraftingMaterial::JsonFields() {
    static const auto table = FieldTable<CraftingMaterial>("CraftingMaterial")
                                  .Field("rarity", &CraftingMaterial::rarity)
                                  .Field("type", &CraftingMaterial::type)
                                  .Field("collectID", &CraftingMaterial::collectID)
                                  .Property("quantity", &CraftingMaterial::quantity, &CraftingMaterial::SetQuantity)
                                  .Field("mCount", &CraftingMaterial::mCount)
                                  .Field("CraftingMaterialLogData", &CraftingMaterial::CraftingMaterialLogData);
    return table;
}

}  // namespace userdata
