#include "features/equipment/CurrentHeroInventory.h"

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/registry/ConfigManager.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {

int32_t CurrentHeroInventory::GetCurrentInventorySlot() {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    const auto configs = configManager ? configManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::InventoryExpandConfig>() : nullptr;
    if (current == nullptr || table == nullptr) return 0;
    return config::EquipmentTools::GetCurrentInventorySlot(*current, *table);
}

int32_t CurrentHeroInventory::GetNumOfEquipmentInInventory() {
    const userdata::MainCharacterData* current = GetMainCharacterData();
    return current ? config::EquipmentTools::GetNumOfEquipmentInInventory(*current) : 0;
}

std::vector<userdata::EquipmentCollectData*> CurrentHeroInventory::GetEquippedAncients() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    auto* inventory = current ? current->GetInventoryData() : nullptr;
    auto* worn = current ? current->GetCharacterEquippedEquipmentData() : nullptr;
    if (inventory == nullptr || worn == nullptr) return {};
    std::vector<userdata::EquipmentCollectData*> relics;
    for (config::SlotType slot : {config::SlotType::SLOT_1, config::SlotType::SLOT_2}) {
        // A read that adds no slot to the saved record.
        const int32_t* collectId = worn->equippedEquipmentData.Find(
            userdata::CharacterEquippedEquipmentData::ParseToKey(config::EquipmentType::ANCIENT, slot));
        if (collectId == nullptr || *collectId < 0) continue;
        if (auto* relic = inventory->GetEquipmentCollectData(*collectId)) relics.push_back(relic);
    }
    return relics;
}

void BindCurrentHeroInventory(platform::inject::InjectionBinder& binder, CurrentHeroInventory::HeroSource hero,
                              CurrentHeroInventory::ConfigSource configManager) {
    if (binder.HasBinding<dungeon::HeroInventory>()) return;
    binder.Bind<dungeon::HeroInventory>().ToValue(
        std::make_shared<CurrentHeroInventory>(std::move(hero), std::move(configManager)));
}

}  // namespace features
