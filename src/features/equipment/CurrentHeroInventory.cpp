/*
 * Answers inventory questions by asking its two sources for the hero and the config manager on
 * every call, so a change of hero shows at the next call. Nothing is cached here, and the counting
 * itself is left to the config helpers.
 */
#include "features/equipment/CurrentHeroInventory.h"

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

int32_t CurrentHeroInventory::GetCurrentInventorySlot() {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    // An empty source, a null manager and a missing table all end as a null table, which gives 0
    // slots below.
    const auto configs = configManager ? configManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::InventoryExpandConfig>() : nullptr;
    if (current == nullptr || table == nullptr) return 0;
    return config::EquipmentTools::GetCurrentInventorySlot(*current, *table);
}

int32_t CurrentHeroInventory::GetNumOfEquipmentInInventory() {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    // Without a hero the count is 0.
    return current ? config::EquipmentTools::GetNumOfEquipmentInInventory(*current) : 0;
}

std::vector<userdata::EquipmentCollectData*> CurrentHeroInventory::GetEquippedAncients() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    // The pointers are not owned by the caller.
    return current ? config::AncientUtils::GetEquippedAncients(*current) : std::vector<userdata::EquipmentCollectData*>{};
}

void BindCurrentHeroInventory(platform::inject::InjectionBinder& binder, CurrentHeroInventory::HeroSource hero,
                              CurrentHeroInventory::ConfigSource configManager) {
    // The first binding wins: a later call changes nothing and its sources are dropped.
    if (binder.HasBinding<dungeon::HeroInventory>()) return;
    binder.Bind<dungeon::HeroInventory>().ToValue(
        std::make_shared<CurrentHeroInventory>(std::move(hero), std::move(configManager)));
}

}  // namespace features
