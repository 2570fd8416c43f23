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

// Whether a rune type is one of the six reforge runes (51 to 56).
struct RuneTypeExtends {
    static constexpr bool IsReforgeRune(RuneType type) {
        return static_cast<int32_t>(type) >= 51 && static_cast<int32_t>(type) <= 56;
    }
};

// Declared in value order: "next" and "previous" rarity follow it.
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

struct RuneRarityMethods {
    static constexpr bool IsLowest(RuneRarity rarity) { return rarity == RuneRarity::DAMAGED; }
    static constexpr bool IsHighest(RuneRarity rarity) { return rarity == RuneRarity::LEGENDARY; }
    static constexpr int32_t IntValue(RuneRarity rarity) { return static_cast<int32_t>(rarity); }
    // The next rarity up; LEGENDARY throws core::InvalidOperationError.
    static RuneRarity Higher(RuneRarity rarity);
    // The next rarity down; DAMAGED throws core::InvalidOperationError.
    static RuneRarity Lower(RuneRarity rarity);
};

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

    // A stack holding `count` runes from the start, logged as the hero's
    // initial gift (CharacterInit); display stacks are made this way.
    static Rune WithInitialCount(int32_t collectId, int32_t count, RuneType type, RuneRarity rarity);

    int32_t count() const { return mCount; }
    void SetCount(int32_t value) { mCount = value; }
    int32_t collectID() const { return collectId; }

    // Adds and logs the gain; false, and nothing changed, for a negative
    // number or a count that would pass the 32-bit range.
    bool IncreaseBy(int32_t number, RewardReason rewardReason);
    bool IsIncreasableBy(int32_t number) const;
    // Takes and logs the use; false, and nothing changed, when the stack
    // holds fewer. Taking 0 also notes the reason among those that bought
    // without using up.
    bool DecreaseBy(int32_t number, ConsumeRuneReason reason);
    bool IsDecreasableBy(int32_t number) const { return mCount >= number; }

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

    // Adds and logs the amount; false, and nothing changed, for a negative
    // amount or a sum past 2147483647.
    bool Add(int32_t amount, RewardReason reason);
    bool IsIncreasableBy(int32_t amount) const;
    // Takes and logs the amount; false, and nothing changed, when the stack
    // holds less. Taking 0 also notes the reason among those that consumed
    // nothing.
    bool Consume(int32_t amount, ConsumeCraftingMaterialReason reason);
    bool IsConsumable(int32_t amount) const { return mCount >= amount; }

    static const platform::json::FieldTable<CraftingMaterial>& JsonFields();
};

}  // namespace userdata
