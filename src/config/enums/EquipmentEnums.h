/*
 * Fixes the numbers and texts by which equipment, its slots, stats, rarities and reforges are
 * known to the tables and the code. Nearly every enum is paired with a constexpr EnumNames
 * overload that lists its members with their texts; EquipmentCategory has none. The overloads take
 * an unnamed parameter because only its type matters, to select the right list. A new member
 * therefore needs an entry in both places, and renaming a text also changes which table rows match
 * it.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace config {

// Equipment slots and kinds; rows name them by member name.
enum class EquipmentType : int32_t {
    // Being 0, this is also what a value-initialised EquipmentType holds:
    // RuneStatsBySlot::parsedEquipmentType reads as WEAPON until the post-load step has run. Runes
    // of the OFFENSE and TACTIC kinds take their worth from this slot, DEFENSE and SURVIVAL from
    // CHEST_ARMOR.
    WEAPON = 0,
    CHEST_ARMOR = 1,
    HELMET = 2,
    PANT = 3,
    RING = 4,
    AMULET = 5,
    // The first three cosmetic types lie 6 above their plain counterparts (HELMET 2,
    // COSMETIC_HELMET 8). The wing has no counterpart: 9 - 6 is PANT.
    COSMETIC_WEAPON = 6,
    COSMETIC_CHEST_ARMOR = 7,
    COSMETIC_HELMET = 8,
    COSMETIC_WING = 9,
    // From here the numbers jump, 9 to 50 to 75 to 100, so the type cannot be walked by counting
    // up or used as a dense array index.
    ANCIENT = 50,
    ANCIENT_2 = 75,
    UNDIFINED = 100,
};

// The texts are what RuneStatsBySlot::equipmentType holds in the rows. They repeat the member
// spelling exactly, UNDIFINED included, so correcting a text alone would stop rows with the old
// one from matching.
constexpr auto EnumNames(EquipmentType) {
    using E = EquipmentType;
    return helpers::MakeEnumNames<E>("EquipmentType", {
        {E::WEAPON, "WEAPON"},
        {E::CHEST_ARMOR, "CHEST_ARMOR"},
        {E::HELMET, "HELMET"},
        {E::PANT, "PANT"},
        {E::RING, "RING"},
        {E::AMULET, "AMULET"},
        {E::COSMETIC_WEAPON, "COSMETIC_WEAPON"},
        {E::COSMETIC_CHEST_ARMOR, "COSMETIC_CHEST_ARMOR"},
        {E::COSMETIC_HELMET, "COSMETIC_HELMET"},
        {E::COSMETIC_WING, "COSMETIC_WING"},
        {E::ANCIENT, "ANCIENT"},
        {E::ANCIENT_2, "ANCIENT_2"},
        {E::UNDIFINED, "UNDIFINED"},
    });
}

// The broad kind of an equipment type.
enum class EquipmentSubType : int32_t { Basic = 0, Cosmetic = 1, Ancient = 2, Undefined = 3 };

// The last text is spelled Undefined here, while EquipmentType uses UNDIFINED, so the two are not
// interchangeable.
constexpr auto EnumNames(EquipmentSubType) {
    using E = EquipmentSubType;
    return helpers::MakeEnumNames<E>("EquipmentSubType", {
        {E::Basic, "Basic"},
        {E::Cosmetic, "Cosmetic"},
        {E::Ancient, "Ancient"},
        {E::Undefined, "Undefined"},
    });
}

// Which slot of an equipment type a piece is worn in: the two slots of the
// kinds worn twice (relics), or the default slot, the one slot of the types
// worn once; UNDEFINED where a piece is worn nowhere.
enum class SlotType : int32_t { SLOT_1 = 0, SLOT_2 = 1, DEFAULT = 100, UNDEFINED = 200 };

// A value-initialised SlotType is SLOT_1, not DEFAULT, so the slot of a type worn once has to be
// set explicitly.
constexpr auto EnumNames(SlotType) {
    using E = SlotType;
    return helpers::MakeEnumNames<E>("SlotType", {
        {E::SLOT_1, "SLOT_1"},
        {E::SLOT_2, "SLOT_2"},
        {E::DEFAULT, "DEFAULT"},
        {E::UNDEFINED, "UNDEFINED"},
    });
}

// The tabs of the inventory screens.
enum class InventoryType : int32_t {
    // These numbers do not line up with EquipmentCategory: ARMOR is 1 here and 2 there, so casting
    // a category to a tab would turn ARMOR into ACCESORIES. Convert by name instead.
    WEAPON = 0,
    ARMOR = 1,
    ACCESORIES = 2,
    CONSUME = 3,
    COSMETIC = 4,
    RUNE = 5,
    PET = 6,
    // Four pet tabs follow PET without a gap, 7 to 10, and are separate values; a test for PET
    // alone does not cover them.
    PET_ALL = 7,
    PET_LEGENDARY = 8,
    PET_RARE = 9,
    PET_MAGIC = 10,
    CRAFTING_MATERIAL = 11,
    ANCIENT = 12,
};

// The text ACCESORIES has a single S after the E, unlike the ACCESSORY member of
// EquipmentCategory.
constexpr auto EnumNames(InventoryType) {
    using E = InventoryType;
    return helpers::MakeEnumNames<E>("InventoryType", {
        {E::WEAPON, "WEAPON"},
        {E::ARMOR, "ARMOR"},
        {E::ACCESORIES, "ACCESORIES"},
        {E::CONSUME, "CONSUME"},
        {E::COSMETIC, "COSMETIC"},
        {E::RUNE, "RUNE"},
        {E::PET, "PET"},
        {E::PET_ALL, "PET_ALL"},
        {E::PET_LEGENDARY, "PET_LEGENDARY"},
        {E::PET_RARE, "PET_RARE"},
        {E::PET_MAGIC, "PET_MAGIC"},
        {E::CRAFTING_MATERIAL, "CRAFTING_MATERIAL"},
        {E::ANCIENT, "ANCIENT"},
    });
}

// What a reforge re-rolls; the names are also the analytics values.
enum class ReforgeType : int32_t {
    // The order differs from RuneUtils::ForgeRuneTypes, where index 0 is REFORGE_SKILL_LEVEL, so
    // an index into that array is no ReforgeType. RuneUtils::ToReforgeType does the mapping by
    // name.
    REFORGE_SOCKET = 0,
    REFORGE_STAT_TYPE = 1,
    REFORGE_STAT_VALUE = 2,
    REFORGE_TIER = 3,
    REFORGE_SKILL_TYPE = 4,
    REFORGE_SKILL_LEVEL = 5,
    // What RuneUtils::ToReforgeType returns for runes that reforge nothing. It is not 0, so a
    // value-initialised ReforgeType is the real kind REFORGE_SOCKET.
    Undefined = 100,
};

constexpr auto EnumNames(ReforgeType) {
    using E = ReforgeType;
    return helpers::MakeEnumNames<E>("ReforgeType", {
        {E::REFORGE_SOCKET, "REFORGE_SOCKET"},
        {E::REFORGE_STAT_TYPE, "REFORGE_STAT_TYPE"},
        {E::REFORGE_STAT_VALUE, "REFORGE_STAT_VALUE"},
        {E::REFORGE_TIER, "REFORGE_TIER"},
        {E::REFORGE_SKILL_TYPE, "REFORGE_SKILL_TYPE"},
        {E::REFORGE_SKILL_LEVEL, "REFORGE_SKILL_LEVEL"},
        {E::Undefined, "Undefined"},
    });
}

// The family an equipment type belongs to.
enum class EquipmentCategory : int32_t {
    // Here the undefined member is 0, so a value-initialised category is undefined, whereas a
    // value-initialised EquipmentType is WEAPON.
    UNDIFINED = 0,
    WEAPON = 1,
    ARMOR = 2,
    ACCESSORY = 3,
    COSMETIC = 4,
    PET = 5,
    ANCIENT = 6,
};

// Equipment grades; rows hold the number.
enum class EquipmentTier : int32_t { ONE = 1, TWO = 2, THREE = 3 };

// Numbering starts at 1, so a value-initialised EquipmentTier holds 0, which has no member and no
// text in this list.
constexpr auto EnumNames(EquipmentTier) {
    using E = EquipmentTier;
    return helpers::MakeEnumNames<E>("EquipmentTier", {
        {E::ONE, "ONE"},
        {E::TWO, "TWO"},
        {E::THREE, "THREE"},
    });
}

// Item rarities; rows name them by member name.
enum class Rarity : int32_t { DAMAGED = 0, COMMON = 1, MAGIC = 2, RARE = 3, LEGENDARY = 4, ULTIMATE = 5 };

// Counted from 0, while RuneConfig::RarityNumber counts rune rarities from 1: LEGENDARY is 4 here
// and 5 there. ULTIMATE lies above the range that RarityNumber describes.
constexpr auto EnumNames(Rarity) {
    using E = Rarity;
    return helpers::MakeEnumNames<E>("Rarity", {
        {E::DAMAGED, "DAMAGED"},
        {E::COMMON, "COMMON"},
        {E::MAGIC, "MAGIC"},
        {E::RARE, "RARE"},
        {E::LEGENDARY, "LEGENDARY"},
        {E::ULTIMATE, "ULTIMATE"},
    });
}

// Equipment stat types; rows name them by member name.
enum class StatType : int32_t {
    // Flat attack, defence and HP lie 7 below their percent forms (BONUS_HP 2, BONUS_HP_PERCENT
    // 9). The offset ends there: BONUS_MAGIC_RESIST 3 plus 7 is BONUS_CRIT_CHANCE.
    BONUS_ATK = 0,
    BONUS_DEF = 1,
    BONUS_HP = 2,
    BONUS_MAGIC_RESIST = 3,
    BONUS_DAMAGE_BLOCK = 4,
    BONUS_MAGIC_DAMAGE_BARRIER = 5,
    BONUS_MOV_SPD = 6,
    BONUS_ATK_PERCENT = 7,
    BONUS_DEF_PERCENT = 8,
    BONUS_HP_PERCENT = 9,
    BONUS_CRIT_CHANCE = 10,
    BONUS_CRIT_DAMAGE = 11,
    BONUS_DAMAGE_REDUCTION = 12,
    BONUS_ITEM_DROP = 13,
    BONUS_EXP_GAIN = 14,
    BONUS_SOUL_GAIN = 15,
    BONUS_SKILL_DAMAGE = 16,
    BONUS_HP_PER_HIT = 17,
    BONUS_DAMAGE_AGAINST_BOSS = 18,
    BONUS_ATTACK_SPEED = 19,
    BONUS_COOLDOWN_REDUCTION = 20,
    BONUS_DODGE_CHANCE = 21,
    BONUS_BLOCK_CHANCE = 22,
    BONUS_BOSS_DAMAGE_REDUCTION = 23,
    BONUS_HP_PER_SECOND = 24,
    BONUS_LIFE_STEAL = 25,
    BONUS_HP_PERCENT_PER_KILL = 26,
    BONUS_SKILL_CRIT_CHANCE = 27,
    BONUS_SKILL_CRIT_DAMAGE = 28,
    BONUS_DAMAGE_PVP = 29,
};

// Both RuneStatsBySlot::statsType and StatsValue2::statsType hold these texts, and the slot rows
// get their values per rarity through the shared stat type. A renamed text has to change in both
// sets of rows together.
constexpr auto EnumNames(StatType) {
    using E = StatType;
    return helpers::MakeEnumNames<E>("StatType", {
        {E::BONUS_ATK, "BONUS_ATK"},
        {E::BONUS_DEF, "BONUS_DEF"},
        {E::BONUS_HP, "BONUS_HP"},
        {E::BONUS_MAGIC_RESIST, "BONUS_MAGIC_RESIST"},
        {E::BONUS_DAMAGE_BLOCK, "BONUS_DAMAGE_BLOCK"},
        {E::BONUS_MAGIC_DAMAGE_BARRIER, "BONUS_MAGIC_DAMAGE_BARRIER"},
        {E::BONUS_MOV_SPD, "BONUS_MOV_SPD"},
        {E::BONUS_ATK_PERCENT, "BONUS_ATK_PERCENT"},
        {E::BONUS_DEF_PERCENT, "BONUS_DEF_PERCENT"},
        {E::BONUS_HP_PERCENT, "BONUS_HP_PERCENT"},
        {E::BONUS_CRIT_CHANCE, "BONUS_CRIT_CHANCE"},
        {E::BONUS_CRIT_DAMAGE, "BONUS_CRIT_DAMAGE"},
        {E::BONUS_DAMAGE_REDUCTION, "BONUS_DAMAGE_REDUCTION"},
        {E::BONUS_ITEM_DROP, "BONUS_ITEM_DROP"},
        {E::BONUS_EXP_GAIN, "BONUS_EXP_GAIN"},
        {E::BONUS_SOUL_GAIN, "BONUS_SOUL_GAIN"},
        {E::BONUS_SKILL_DAMAGE, "BONUS_SKILL_DAMAGE"},
        {E::BONUS_HP_PER_HIT, "BONUS_HP_PER_HIT"},
        {E::BONUS_DAMAGE_AGAINST_BOSS, "BONUS_DAMAGE_AGAINST_BOSS"},
        {E::BONUS_ATTACK_SPEED, "BONUS_ATTACK_SPEED"},
        {E::BONUS_COOLDOWN_REDUCTION, "BONUS_COOLDOWN_REDUCTION"},
        {E::BONUS_DODGE_CHANCE, "BONUS_DODGE_CHANCE"},
        {E::BONUS_BLOCK_CHANCE, "BONUS_BLOCK_CHANCE"},
        {E::BONUS_BOSS_DAMAGE_REDUCTION, "BONUS_BOSS_DAMAGE_REDUCTION"},
        {E::BONUS_HP_PER_SECOND, "BONUS_HP_PER_SECOND"},
        {E::BONUS_LIFE_STEAL, "BONUS_LIFE_STEAL"},
        {E::BONUS_HP_PERCENT_PER_KILL, "BONUS_HP_PERCENT_PER_KILL"},
        {E::BONUS_SKILL_CRIT_CHANCE, "BONUS_SKILL_CRIT_CHANCE"},
        {E::BONUS_SKILL_CRIT_DAMAGE, "BONUS_SKILL_CRIT_DAMAGE"},
        {E::BONUS_DAMAGE_PVP, "BONUS_DAMAGE_PVP"},
    });
}

// Who a piece is compared or put on for: the hero or one of its pets.
enum class EquipmentTarget : int32_t { CHARACTER = 0, PET = 1 };

constexpr auto EnumNames(EquipmentTarget) {
    using E = EquipmentTarget;
    return helpers::MakeEnumNames<E>("EquipmentTarget", {
        {E::CHARACTER, "CHARACTER"},
        {E::PET, "PET"},
    });
}

// The kinds of skill a piece grants: a weapon's active and passive skills
// and a relic's ancient skill.
enum class EquipmentSkillType : int32_t { ActiveSkill = 0, PassiveSkill = 1, AncientSkill = 2 };

// The texts keep the members' mixed case, unlike the upper-case texts of StatType or Rarity.
constexpr auto EnumNames(EquipmentSkillType) {
    using E = EquipmentSkillType;
    return helpers::MakeEnumNames<E>("EquipmentSkillType", {
        {E::ActiveSkill, "ActiveSkill"},
        {E::PassiveSkill, "PassiveSkill"},
        {E::AncientSkill, "AncientSkill"},
    });
}

}  // namespace config
