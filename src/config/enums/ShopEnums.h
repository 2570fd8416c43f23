#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

// The kinds that shop and package rows name by member name.
namespace config {

// What a product is priced in; Cash is a store purchase.
enum class Currency : int32_t { Cash = 0, Crystal = 1, Soul = 2, VideoPoint = 3, EventCoin = 4 };

constexpr auto EnumNames(Currency) {
    using E = Currency;
    return helpers::MakeEnumNames<E>("Currency", {
        {E::Cash, "Cash"},
        {E::Crystal, "Crystal"},
        {E::Soul, "Soul"},
        {E::VideoPoint, "VideoPoint"},
        {E::EventCoin, "EventCoin"},
    });
}

// How the shop shows the bundles of a category: one at a time or three.
enum class BundleCategoryType : int32_t { OneProduct = 0, ThreeProduct = 1 };

constexpr auto EnumNames(BundleCategoryType) {
    using E = BundleCategoryType;
    return helpers::MakeEnumNames<E>("BundleCategoryType", {
        {E::OneProduct, "OneProduct"},
        {E::ThreeProduct, "ThreeProduct"},
    });
}

// The older store packages of the shop table.
enum class PackageType : int32_t { LevelUpPackage = 0, SubscriptionPackage = 1 };

constexpr auto EnumNames(PackageType) {
    using E = PackageType;
    return helpers::MakeEnumNames<E>("PackageType", {
        {E::LevelUpPackage, "LevelUpPackage"},
        {E::SubscriptionPackage, "SubscriptionPackage"},
    });
}

// Which stamina a stamina product refills.
enum class StaminaType : int32_t { Dungeon = 0, Arena = 1 };

constexpr auto EnumNames(StaminaType) {
    using E = StaminaType;
    return helpers::MakeEnumNames<E>("StaminaType", {
        {E::Dungeon, "Dungeon"},
        {E::Arena, "Arena"},
    });
}

// The hero's state that raises the draw rates of chosen flash-sale items.
enum class FlashSaleRateUpConditionType : int32_t {
    SOUL_LESS_THAN = 0,
    CRYSTAL_LESS_THAN = 1,
    LEGENDARY_EQUIPMENT_LESS_THAN = 2,
    LEVEL_LESS_THAN = 3,
    MASTERY_LESS_THAN = 4,
    LEGENDARY_EQUIPMENT_MORE_THAN = 5,
    LEVEL_MORE_THAN = 6,
    MASTERY_MORE_THAN = 7,
};

constexpr auto EnumNames(FlashSaleRateUpConditionType) {
    using E = FlashSaleRateUpConditionType;
    return helpers::MakeEnumNames<E>("FlashSaleRateUpConditionType", {
        {E::SOUL_LESS_THAN, "SOUL_LESS_THAN"},
        {E::CRYSTAL_LESS_THAN, "CRYSTAL_LESS_THAN"},
        {E::LEGENDARY_EQUIPMENT_LESS_THAN, "LEGENDARY_EQUIPMENT_LESS_THAN"},
        {E::LEVEL_LESS_THAN, "LEVEL_LESS_THAN"},
        {E::MASTERY_LESS_THAN, "MASTERY_LESS_THAN"},
        {E::LEGENDARY_EQUIPMENT_MORE_THAN, "LEGENDARY_EQUIPMENT_MORE_THAN"},
        {E::LEVEL_MORE_THAN, "LEVEL_MORE_THAN"},
        {E::MASTERY_MORE_THAN, "MASTERY_MORE_THAN"},
    });
}

// The category of a treasure-tab card draw.
enum class ShopTreastureType : int32_t {
    UNDIFINED = 0,
    WEAPON = 1,
    ARMOR = 2,
    ACCESSORY = 3,
    COSMETIC = 4,
    RUNE = 5,
    PET = 6,
    ANCIENT = 7,
    FREE_EQUIPMENT = 8,
};

constexpr auto EnumNames(ShopTreastureType) {
    using E = ShopTreastureType;
    return helpers::MakeEnumNames<E>("ShopTreastureType", {
        {E::UNDIFINED, "UNDIFINED"},
        {E::WEAPON, "WEAPON"},
        {E::ARMOR, "ARMOR"},
        {E::ACCESSORY, "ACCESSORY"},
        {E::COSMETIC, "COSMETIC"},
        {E::RUNE, "RUNE"},
        {E::PET, "PET"},
        {E::ANCIENT, "ANCIENT"},
        {E::FREE_EQUIPMENT, "FREE_EQUIPMENT"},
    });
}

// The sub-tab of the treasure tab a card draw is shown in.
enum class ShopTreasureSubTabType : int32_t {
    WEAPON = 0,
    ARMOR = 1,
    ACCESSORY = 2,
    ANCIENT = 3,
    PET = 4,
    RUNE = 5,
    ORE_RUNE = 6,
    COSMETIC_SET = 7,
    COSMETIC_WEAPON = 8,
    COSMETIC_WING = 9,
    FREE_EQUIPMENT_WEAPON = 10,
    FREE_EQUIPMENT_ARMOR = 11,
    FREE_EQUIPMENT_ACCESSORY = 12,
};

constexpr auto EnumNames(ShopTreasureSubTabType) {
    using E = ShopTreasureSubTabType;
    return helpers::MakeEnumNames<E>("ShopTreasureSubTabType", {
        {E::WEAPON, "WEAPON"},
        {E::ARMOR, "ARMOR"},
        {E::ACCESSORY, "ACCESSORY"},
        {E::ANCIENT, "ANCIENT"},
        {E::PET, "PET"},
        {E::RUNE, "RUNE"},
        {E::ORE_RUNE, "ORE_RUNE"},
        {E::COSMETIC_SET, "COSMETIC_SET"},
        {E::COSMETIC_WEAPON, "COSMETIC_WEAPON"},
        {E::COSMETIC_WING, "COSMETIC_WING"},
        {E::FREE_EQUIPMENT_WEAPON, "FREE_EQUIPMENT_WEAPON"},
        {E::FREE_EQUIPMENT_ARMOR, "FREE_EQUIPMENT_ARMOR"},
        {E::FREE_EQUIPMENT_ACCESSORY, "FREE_EQUIPMENT_ACCESSORY"},
    });
}

}  // namespace config
