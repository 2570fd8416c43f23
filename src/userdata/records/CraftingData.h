#pragma once

#include <cstdint>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace userdata {

// One craft under way, identified by its recipe and visual ids; the start
// time is in seconds of the game clock.
struct CraftItemProgress {
    int32_t recipeId = 0;
    int32_t visualId = 0;
    int32_t startTime = 0;

    static const platform::json::FieldTable<CraftItemProgress>& JsonFields();
};

// The hero's crafting record: crafts started and not yet received, in start
// order, and the crafting features (by their configured numbers) whose first
// rewards were granted.
struct CraftingData {
    std::vector<CraftItemProgress> items;
    std::vector<int32_t> initRewardsClaimed;

    static const platform::json::FieldTable<CraftingData>& JsonFields();
};

}  // namespace userdata
