#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/economy/equipment/EquipmentCombinedType.h"
#include "config/enums/EquipmentEnums.h"
#include "userdata/CollectDataRules.h"
#include "userdata/records/EquipmentCollectData.h"

namespace userdata {
class MainCharacterData;
struct ItemLockData;
}  // namespace userdata

namespace config {

class AwakenEquipmentConfig;
class EquipmentConfig;

// Whether a piece of the type belongs in the inventory tab: weapons, armour
// (chest armour, helmet, pants), accessories (ring, amulet), the four
// cosmetics, ancients (not ANCIENT_2); no other tab lists equipment.
bool IsSameType(InventoryType tab, EquipmentType type);

// The pieces of one tab that the hero does not wear (nor its pets); no item
// of another kind.
class GetEquipmentWithTypeRule final : public userdata::IGetCollectDataRule {
public:
    GetEquipmentWithTypeRule(InventoryType type, const userdata::MainCharacterData& mainCharacterData)
        : type(type), mainCharacterData(mainCharacterData) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    InventoryType type;
    const userdata::MainCharacterData& mainCharacterData;
};

// The pieces of one tab that can feed the awakening of `main`: another
// piece of main's family (weapons, armour, accessories, cosmetics or
// ancients; a type without a family skips this test), unworn by the hero
// asked for on each test, and unlocked.
class GetAwakenEquipmentWithTypeRule final
    : public userdata::IGetCollectDataRule {
public:
    // The hero's source answers the current hero, null without one (then
    // nothing counts as worn).
    using HeroSource = std::function<const userdata::MainCharacterData*()>;

    GetAwakenEquipmentWithTypeRule(const userdata::EquipmentCollectData& main, InventoryType type,
                                   const userdata::ItemLockData& inventoryData, HeroSource hero)
        : mainCollectId(main.collectID),
          mainType(main.configId.EquipmentType),
          type(type),
          _inventoryData(inventoryData),
          hero(std::move(hero)) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    int32_t mainCollectId;
    EquipmentType mainType;
    InventoryType type;
    const userdata::ItemLockData& _inventoryData;
    HeroSource hero;
};

// The bulk-sell filter: unlocked pieces worn neither by the hero nor by its
// pets whose bulk-sell category and rarity are both ticked.
class GetAllEquipmentCanSellRule final : public userdata::IGetCollectDataRule {
public:
    GetAllEquipmentCanSellRule(std::vector<EquipmentCombinedType> categories, std::vector<Rarity> rarities,
                               const userdata::ItemLockData& lockData,
                               const userdata::MainCharacterData& mainCharacterData)
        : categories(std::move(categories)),
          rarities(std::move(rarities)),
          lockData(lockData),
          mainCharacterData(mainCharacterData) {}
    bool IsSuitableConditions(const userdata::ICollectData& collectData) const override;

private:
    std::vector<EquipmentCombinedType> categories;
    std::vector<Rarity> rarities;
    const userdata::ItemLockData& lockData;
    const userdata::MainCharacterData& mainCharacterData;
};

// The strength order of every equipment grid: the stronger piece first
// (`EquipmentTools::IsEquipmentStronger`). It never answers 0, so equal
// pieces come out in no fixed order.
class EquipmentPowerComparer final : public userdata::CollectDataComparer {
public:
    EquipmentPowerComparer(std::shared_ptr<const EquipmentConfig> equipmentConfig,
                           std::shared_ptr<const AwakenEquipmentConfig> awakenConfig)
        : equipmentConfig(std::move(equipmentConfig)), awakenConfig(std::move(awakenConfig)) {}

protected:
    // 1 when y is stronger than x, else −1; an item that is not equipment
    // is compared as an absent piece.
    int onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const override;

private:
    std::shared_ptr<const EquipmentConfig> equipmentConfig;
    std::shared_ptr<const AwakenEquipmentConfig> awakenConfig;
};

}  // namespace config
