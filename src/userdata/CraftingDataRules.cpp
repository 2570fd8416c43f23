/*
 * Tracks running crafts and claimed starting rewards in plain lists inside the crafting record.
 * One linear search by recipe and visual id serves the adding, removing and reading of crafts, and
 * both lists are checked before an append so that they gain no duplicates.
 */
#include "userdata/CraftingDataRules.h"

#include <algorithm>

namespace userdata {
namespace {

// Both ids must match, so one recipe can run once for each visual. The end iterator means not
// found.
auto FindProgress(const std::vector<CraftItemProgress>& items, int32_t recipeId, int32_t visualId) {
    return std::find_if(items.begin(), items.end(), [&](const CraftItemProgress& progress) {
        return progress.recipeId == recipeId && progress.visualId == visualId;
    });
}

}  // namespace

void CraftItem(CraftingData& data, int32_t recipeId, int32_t visualId, int32_t startTime) {
    if (!IsCrafting(data, recipeId, visualId)) data.items.push_back({recipeId, visualId, startTime});
}

void ReceiveItem(CraftingData& data, int32_t recipeId, int32_t visualId) {
    const auto found = FindProgress(data.items, recipeId, visualId);
    // Erasing the end iterator would be undefined, hence the test. The remaining entries keep
    // their order.
    if (found != data.items.end()) data.items.erase(found);
}

bool IsCrafting(const CraftingData& data, int32_t recipeId, int32_t visualId) {
    return FindProgress(data.items, recipeId, visualId) != data.items.end();
}

std::optional<CraftItemProgress> GetCraftItemProgress(const CraftingData& data, int32_t recipeId, int32_t visualId) {
    const auto found = FindProgress(data.items, recipeId, visualId);
    if (found == data.items.end()) return std::nullopt;
    // The caller gets a copy, so changing it does not alter the record.
    return *found;
}

std::vector<CraftItemProgress> GetAllCraftItemProgresses(const CraftingData& data) { return data.items; }

bool IsClaimedInitRewards(const CraftingData& data, int32_t feature) {
    return std::find(data.initRewardsClaimed.begin(), data.initRewardsClaimed.end(), feature) !=
           data.initRewardsClaimed.end();
}

void ClaimInitRewards(CraftingData& data, int32_t feature) {
    if (!IsClaimedInitRewards(data, feature)) data.initRewardsClaimed.push_back(feature);
}

}  // namespace userdata
