#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/json/JsonFwd.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {

// What a reward or item descriptor grants.
enum class ItemType : int32_t {
    Invalid = -1,
    Equipment = 0,
    Crystal = 1,
    Stamina = 2,
    Soul = 3,
    SkillPoint = 4,
    CommonHpPotion = 5,
    ExpTicket = 6,
    SoulTicket = 7,
    RandomEquipment = 8,
    Rune = 9,
    RandomRune = 10,
    Exp = 11,
    Character = 12,
    AutoTicket = 13,
    Pet = 14,
    RandomPet = 15,
    CraftingMaterial = 16,
    RaidEntry = 17,
    VideoTicket = 18,
    WarToken = 19,
    ArenaKey = 20,
    BoostItems = 21,
};

// Reward rows name item kinds by member name.
constexpr auto EnumNames(ItemType) {
    using E = ItemType;
    return helpers::MakeEnumNames<E>("ItemType", {
        {E::Invalid, "Invalid"},
        {E::Equipment, "Equipment"},
        {E::Crystal, "Crystal"},
        {E::Stamina, "Stamina"},
        {E::Soul, "Soul"},
        {E::SkillPoint, "SkillPoint"},
        {E::CommonHpPotion, "CommonHpPotion"},
        {E::ExpTicket, "ExpTicket"},
        {E::SoulTicket, "SoulTicket"},
        {E::RandomEquipment, "RandomEquipment"},
        {E::Rune, "Rune"},
        {E::RandomRune, "RandomRune"},
        {E::Exp, "Exp"},
        {E::Character, "Character"},
        {E::AutoTicket, "AutoTicket"},
        {E::Pet, "Pet"},
        {E::RandomPet, "RandomPet"},
        {E::CraftingMaterial, "CraftingMaterial"},
        {E::RaidEntry, "RaidEntry"},
        {E::VideoTicket, "VideoTicket"},
        {E::WarToken, "WarToken"},
        {E::ArenaKey, "ArenaKey"},
        {E::BoostItems, "BoostItems"},
    });
}

// One reward or item: its kind, the item it carries for the item kinds, and
// its amounts. It owns copies of the items it carries.
struct ItemInfo {
    ItemInfo() = default;
    ItemInfo(ItemType type, int32_t rewardValue, int32_t quantity) : type(type), quantity(quantity), value(rewardValue) {}
    // A RandomEquipment descriptor of that random-equipment id.
    ItemInfo(int32_t randomEquipmentConfigId, int32_t randomItemQuantity)
        : ItemInfo(ItemType::RandomEquipment, randomEquipmentConfigId, randomItemQuantity) {}
    // One piece of equipment, quantity 1.
    explicit ItemInfo(const userdata::EquipmentConfigId& equipment);
    // The stack's runes, quantity the stack's count.
    explicit ItemInfo(const userdata::Rune& rune);
    // One pet, quantity 1.
    explicit ItemInfo(const userdata::PetConfigId& pet);
    // The material stack; quantity stays 0.
    explicit ItemInfo(const CraftingMaterial& material);
    ItemInfo(ItemInfo&&) noexcept = default;
    ItemInfo& operator=(ItemInfo&&) noexcept = default;
    ~ItemInfo() = default;

    // A copy carrying copies of the items.
    ItemInfo Clone() const;
    ItemInfo& SetValue(int32_t rewardValue) {
        value = rewardValue;
        return *this;
    }
    ItemInfo& RandomRune(int32_t randomRuneConfigId, int32_t randomQuantity);
    // The whole amount granted: the quantity for the kinds whose value is a
    // configuration id, quantity x value (kept inside 32 bits) otherwise.
    int32_t GetTrueQuantity() const;
    // The kinds whose value is not an amount: Character, CraftingMaterial,
    // Equipment, Pet, RandomEquipment, RandomPet, RandomRune, Rune.
    static const std::vector<ItemType>& ConfigIdTypes();

    ItemType type = ItemType::Equipment;
    std::unique_ptr<userdata::EquipmentConfigId> EquipmentConfigId;
    std::unique_ptr<userdata::PetConfigId> PetConfigId;
    std::unique_ptr<userdata::Rune> Rune;
    std::unique_ptr<CraftingMaterial> Material;
    int32_t quantity = 0;
    int32_t value = 0;
    int32_t petVisualIdPrefer = 0;
    std::vector<int32_t> equipmentVisualIdPrefer;

    static const platform::json::FieldTable<ItemInfo>& JsonFields();
};

}  // namespace userdata
