/*
 * Converts a reward item into the form in which a cell shows it, which matters only for crafting
 * materials.
 */
#include "ui/rewards/RewardDisplayForm.h"

#include <fmt/format.h>

#include "config/economy/crafting/CraftConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "userdata/records/RuneAndMaterial.h"

namespace ui {

userdata::ItemInfo RewardDisplayForm(config::ConfigManager* configs, userdata::ItemInfo item) {
    if (item.type != userdata::ItemType::CraftingMaterial) return item;
    const auto craft = configs ? configs->GetConfig<config::CraftConfig>() : nullptr;
    const config::CraftingMaterialInfo* row = craft ? craft->GetMaterialInfo(item.value) : nullptr;
    // Missing configs, a missing table and an unknown id all end here, and the item is returned
    // unchanged.
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("The crafting table has no material {0}", item.value));
        return item;
    }
    userdata::CraftingMaterial material;
    material.collectID = 0;
    material.SetQuantity(item.quantity);
    material.type = row->Type();
    material.rarity = row->Rarity();
    userdata::ItemInfo shown(material);
    // The meaning of the fields shifts: value held the material's id and now holds the amount. Id
    // 12 with quantity 5 comes out with value 5 and quantity 1.
    shown.value = material.quantity();
    shown.quantity = 1;
    return shown;
}

}  // namespace ui
