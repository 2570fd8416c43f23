#pragma once

// The groups of the hero's member table, in save-file order; see
// MainCharacterDataFields.cpp.

#include "platform/json/JsonFwd.h"
#include "userdata/MainCharacterData.h"

namespace userdata {

struct MainCharacterData::JsonFieldGroups {
    using Table = platform::json::FieldTable<MainCharacterData>;

    // The account: ids, currencies, inventory, purchase choices, profile and keys.
    static void AddAccountFields(Table& table);
    // Progress: equipment, skills, shop, logins, achievements, packages, tower, tutorial, quests, map and country.
    static void AddProgressFields(Table& table);
    // Features: purchases, unlocks, mastery, piggy bank, arena, pets, currency log, anniversary, raid and crafting.
    static void AddFeatureFields(Table& table);
    // Seasonal events, logs, presets, campaign, compressed data and event wars.
    static void AddEventFields(Table& table);
    // Purchase and view counters, shop offers, event data, level, power and the cloud id.
    static void AddShopFields(Table& table);
};

}  // namespace userdata
