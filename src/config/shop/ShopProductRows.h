#pragma once

#include <cstdint>
#include <string>

#include "config/enums/ShopEnums.h"
#include "config/registry/TableMaps.h"
#include "config/shop/IProductInfo.h"
#include "userdata/records/InventoryData.h"

// The product rows of the shop table's tabs. The enum columns stay texts and
// are parsed on every call; a text that names no member throws
// core::FormatError.
namespace config {

// Crystals for cash; a purchase grants `crystal` plus the absolute value of
// `bonus`.
struct ShopCrystalProductInfo : IProductInfo {
    int32_t crystal = 0;
    int32_t bonus = 0;

    ShopCrystalProductInfo() { currency = "Cash"; }
    static const FieldTable<ShopCrystalProductInfo>& JsonFields();
};

// Souls for crystals, granted like crystals.
struct ShopSoulProductInfo : IProductInfo {
    int32_t soul = 0;
    int32_t bonus = 0;

    ShopSoulProductInfo() { currency = "Crystal"; }
    static const FieldTable<ShopSoulProductInfo>& JsonFields();
};

// A stamina refill.
struct ShopStaminaProductInfo : IProductInfo {
    // A StaminaType member name.
    std::string type;
    int32_t stamina = 0;
    int32_t bonus = 0;

    ShopStaminaProductInfo() { currency = "Crystal"; }
    static const FieldTable<ShopStaminaProductInfo>& JsonFields();
    config::StaminaType StaminaType() const;
};

// Boost items.
struct ShopSpecialProductInfo : IProductInfo {
    int32_t quantity = 0;
    int32_t bonus = 0;
    // A BoostItemType member name.
    std::string boosterType;

    ShopSpecialProductInfo() { currency = "Crystal"; }
    static const FieldTable<ShopSpecialProductInfo>& JsonFields();
    userdata::BoostItemType GetBoostItemType() const;
};

// The store product of an older level-up or subscription package.
struct ShopPackProductInfo : IProductInfo {
    // A PackageType member name.
    std::string type;

    ShopPackProductInfo() { currency = "Crystal"; }
    static const FieldTable<ShopPackProductInfo>& JsonFields();
    PackageType GetPackageCode() const;
};

// A card draw of the treasure tab: `quantity` items generated from
// `baseEquipmentId`, and one more from `bonusId` when it is above 0.
struct ShopTreasureProductInfo : IProductInfo {
    std::string title;
    std::string description;
    // A ShopTreastureType member name.
    std::string equipmentCategory;
    // A ShopTreasureSubTabType member name.
    std::string subCategory;
    int32_t quantity = 0;
    int32_t baseEquipmentId = 0;
    int32_t bonusId = 0;
    std::string rarityDescription;

    static const FieldTable<ShopTreasureProductInfo>& JsonFields();
    ShopTreastureType GetCategory() const;
    ShopTreasureSubTabType GetSubCategory() const;
    // VideoPoint for the free-equipment draws, Crystal for every other,
    // whatever `currency` holds.
    Currency GetCurrency() const;
};

// The offer that unlocks every hero.
struct UnlockAllCharactersPackageProductInfo : IProductInfo {
    static const FieldTable<UnlockAllCharactersPackageProductInfo>& JsonFields();
};

// The ore-rune flash bundle.
struct FlashSaleOreRuneBundleProductInfo : IProductInfo {
    static const FieldTable<FlashSaleOreRuneBundleProductInfo>& JsonFields();
};

}  // namespace config
