#pragma once

#include <cstdint>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "config/enums/ShopEnums.h"
#include "services/state/EnhanceItemType.h"
#include "userdata/records/RuneAndMaterial.h"

namespace app {

// What a menu roll is keyed by in a hero's seed store: the key text its
// queue is saved under, and the offset added to the hero's creation time
// for the first seed of a new key.
class IGetRandomSeedKey {
public:
    virtual ~IGetRandomSeedKey() = default;
    virtual std::string GetKey() const = 0;
    virtual int64_t RandomSeedInitBonusValue() const = 0;
};

// Crafting an item of a type and rarity, e.g. "WEAPON_RARE".
class CraftRandomSeedKey final : public IGetRandomSeedKey {
public:
    CraftRandomSeedKey(config::EquipmentType type, config::Rarity rarity) : type(type), rarity(rarity) {}
    std::string GetKey() const override;
    int64_t RandomSeedInitBonusValue() const override;

    config::EquipmentType type;
    config::Rarity rarity;
};

// Buying a shop treasure of a type and pack size, e.g. "RUNE_10".
class ShopTreasureRandomSeedKey final : public IGetRandomSeedKey {
public:
    ShopTreasureRandomSeedKey(config::ShopTreastureType type, int32_t quantity) : type(type), quantity(quantity) {}
    std::string GetKey() const override;
    int64_t RandomSeedInitBonusValue() const override;

    config::ShopTreastureType type;
    int32_t quantity;
};

// Reforging one piece of equipment with one kind of reforge rune, e.g.
// "REFORGE_TIER_12".
class ReforeRandomSeedkey final : public IGetRandomSeedKey {
public:
    ReforeRandomSeedkey(int32_t equipmentCollectId, userdata::RuneType runeType)
        : equipmentCollectId(equipmentCollectId), runeType(runeType) {}
    std::string GetKey() const override;
    int64_t RandomSeedInitBonusValue() const override;

    int32_t equipmentCollectId;
    userdata::RuneType runeType;
};

// Salvaging one item of the inventory, by its kind and collection id, e.g.
// "EQUIPMENT_7".
class SalvageItemRandomSeedKey final : public IGetRandomSeedKey {
public:
    SalvageItemRandomSeedKey(EnhanceItemType kind, int32_t collectId) : kind(kind), collectId(collectId) {}
    std::string GetKey() const override;
    int64_t RandomSeedInitBonusValue() const override;

    EnhanceItemType kind;
    int32_t collectId;
};

// Rolling a random reward of an item type (8 random equipment, 10 random
// rune, 15 random pet), e.g. "8".
class RewardRandomSeedKey final : public IGetRandomSeedKey {
public:
    explicit RewardRandomSeedKey(int32_t id) : id(id) {}
    std::string GetKey() const override;
    int64_t RandomSeedInitBonusValue() const override;

    int32_t id;
};

}  // namespace app
