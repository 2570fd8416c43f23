#pragma once

#include <memory>
#include <vector>

#include "config/economy/equipment/EquipmentInventoryRules.h"
#include "userdata/records/EquipmentCollectData.h"

namespace platform::inject {
class Context;
}

namespace features {

// The equipment rules for the account's current hero with the current
// tables, as the screens and commands ask them; the context's (the root
// context's when none is given).

// The auto-equip picks; none without a hero or tables.
std::vector<userdata::EquipmentCollectData> GetListequipmentStrongerThanCurrentEquippedEquipment(
    platform::inject::Context* context = nullptr);
// The plain rule of a tab for the current hero; null without a hero.
std::unique_ptr<config::GetEquipmentWithTypeRule> MakeGetEquipmentWithTypeRule(
    config::InventoryType type, platform::inject::Context* context = nullptr);
// The awaken rule of a tab with the current hero's locks, asking for the
// current hero on each test; null without a hero.
std::unique_ptr<config::GetAwakenEquipmentWithTypeRule> MakeGetAwakenEquipmentWithTypeRule(
    const userdata::EquipmentCollectData& main, config::InventoryType type,
    platform::inject::Context* context = nullptr);
// The bulk-sell filter with the current hero's locks; null without a hero.
std::unique_ptr<config::GetAllEquipmentCanSellRule> MakeGetAllEquipmentCanSellRule(
    std::vector<config::EquipmentCombinedType> categories, std::vector<config::Rarity> rarities,
    platform::inject::Context* context = nullptr);
// The strength order with the current tables; null without them.
std::unique_ptr<config::EquipmentPowerComparer> MakeEquipmentPowerComparer(platform::inject::Context* context = nullptr);

}  // namespace features
