#pragma once

#include <functional>
#include <memory>

#include "dungeon/ports/HeroInventoryPort.h"

namespace config {
class ConfigManager;
}

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The current hero's equipment as the account keeps it: its slots are the
// inventory table's rule over the hero's expansion level, the pieces that
// count against them those worn neither by the hero nor by a pet, and the
// relics those worn in the ancient slots, in slot order.
class CurrentHeroInventory final : public dungeon::HeroInventory {
public:
    using HeroSource = std::function<userdata::MainCharacterData*()>;
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    CurrentHeroInventory(HeroSource hero, ConfigSource configManager)
        : hero(std::move(hero)), configManager(std::move(configManager)) {}

    userdata::MainCharacterData* GetMainCharacterData() override { return hero ? hero() : nullptr; }
    // 0 without a hero or without the inventory table.
    int32_t GetCurrentInventorySlot() override;
    int32_t GetNumOfEquipmentInInventory() override;
    std::vector<userdata::EquipmentCollectData*> GetEquippedAncients() override;

private:
    HeroSource hero;
    ConfigSource configManager;
};

// Binds the hero inventory in the application's binder.
void BindCurrentHeroInventory(platform::inject::InjectionBinder& binder, CurrentHeroInventory::HeroSource hero,
                              CurrentHeroInventory::ConfigSource configManager);

}  // namespace features
