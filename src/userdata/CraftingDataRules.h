#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "userdata/records/CraftingData.h"

// The operations on a hero's crafting record. A craft under way is known by
// its (recipe id, visual id) pair; there is at most one entry per pair.
namespace userdata {

// Appends a craft started at `startTime` unless the pair is already under
// way; an existing entry keeps its start time.
void CraftItem(CraftingData& data, int32_t recipeId, int32_t visualId, int32_t startTime);
// Removes the pair's entry; nothing when it is not under way.
void ReceiveItem(CraftingData& data, int32_t recipeId, int32_t visualId);
bool IsCrafting(const CraftingData& data, int32_t recipeId, int32_t visualId);
// The pair's entry, or none.
std::optional<CraftItemProgress> GetCraftItemProgress(const CraftingData& data, int32_t recipeId, int32_t visualId);
// A copy of the entries in start order.
std::vector<CraftItemProgress> GetAllCraftItemProgresses(const CraftingData& data);

// Features by their configured numbers; a claim is recorded once.
bool IsClaimedInitRewards(const CraftingData& data, int32_t feature);
void ClaimInitRewards(CraftingData& data, int32_t feature);

}  // namespace userdata
