#pragma once

#include <cstdint>

#include "config/enums/EquipmentEnums.h"
#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "userdata/records/CurrencyLogData.h"

namespace userdata {

// Kinds of the rune items (not the skill-loadout runes).
enum class RuneType : int32_t {
    OFFENSE = 10,
    DEFENSE = 20,
    SURVIVAL = 30,
    TACTIC = 40,
    FORGE = 50,
    REFORGE_SOCKET = 51,
    REFORGE_STAT_TYPE = 52,
    REFORGE_STAT_VALUE = 53,
    REFORGE_TIER = 54,
    REFORGE_SKILL_TYPE = 55,
    REFORGE_SKILL_LEVEL = 56,
};

constexpr auto EnumNames(RuneType) {
    using E = RuneType;
    return helpers::MakeEnumNames<E>("RuneType", {
        {E::OFFENSE, "OFFENSE"},
        {E::DEFENSE, "DEFENSE"},
        {E::SURVIVAL, "SURVIVAL"},
        {E::TACTIC, "TACTIC"},
        {E::FORGE, "FORGE"},
        {E::REFORGE_SOCKET, "REFORGE_SOCKET"},
        {E::REFORGE_STAT_TYPE, "REFORGE_STAT_TYPE"},
        {E::REFORGE_STAT_VALUE, "REFORGE_STAT_VALUE"},
        {E::REFORGE_TIER, "REFORGE_TIER"},
        {E::REFORGE_SKILL_TYPE, "REFORGE_SKILL_TYPE"},
        {E::REFORGE_SKILL_LEVEL, "REFORGE_SKILL_LEVEL"},
    });
}

enum class RuneRarity : int32_t { DAMAGED = 10, COMMON = 20, MAGIC = 30, RARE = 40, LEGENDARY = 50 };

constexpr auto EnumNames(RuneRarity) {
    using E = RuneRarity;
    return helpers::MakeEnumNames<E>("RuneRarity", {
        {E::DAMAGED, "DAMAGED"},
        {E::COMMON, "COMMON"},
        {E::MAGIC, "MAGIC"},
        {E::RARE, "RARE"},
        {E::LEGENDARY, "LEGENDARY"},
    });
}

enum class CraftingMaterialType : int32_t { POWDER = 0 };

// The crafting table names material kinds by member name.
constexpr auto EnumNames(CraftingMaterialType) {
    return helpers::MakeEnumNames<CraftingMaterialType>("CraftingMaterialType", {
        {CraftingMaterialType::POWDER, "POWDER"},
    });
}

// One stack of runes of a kind and rarity. The count is saved twice, under
// "mCount" and "count"; either sets it when read.
struct Rune {
    int32_t collectId = 0;
    RuneType type = RuneType::OFFENSE;
    RuneRarity rarity = RuneRarity::DAMAGED;
    userdata::RuneLogData RuneLogData;
    int32_t mCount = 0;

    int32_t count() const { return mCount; }
    void SetCount(int32_t value) { mCount = value; }

    static const platform::json::FieldTable<Rune>& JsonFields();
};

// One stack of crafting material of a rarity. The quantity is saved under
// "quantity" and "mCount"; either sets it when read.
struct CraftingMaterial {
    config::Rarity rarity = config::Rarity::DAMAGED;
    CraftingMaterialType type = CraftingMaterialType::POWDER;
    int32_t collectID = 0;
    int32_t mCount = 0;
    userdata::CraftingMaterialLogData CraftingMaterialLogData;

    int32_t quantity() const { return mCount; }
    void SetQuantity(int32_t value) { mCount = value; }

    static const platform::json::FieldTable<CraftingMaterial>& JsonFields();
};

}  // namespace userdata
