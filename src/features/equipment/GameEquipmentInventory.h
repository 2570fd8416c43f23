#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/equipment/EquipmentInventoryPort.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class CurrentHeroEquipmentRolls;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The hero inventory the rewards and the login's repairs change: the
// additions are the inventory's own operations (a hero without one gets a
// new hero's empty inventory first), the rolls the current hero's
// generator, the stat repair the rebalance over the current tables and the
// relics' repair their skill ids and slots.
class GameEquipmentInventory final : public EquipmentInventoryPort {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    GameEquipmentInventory(std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls, ConfigSource configManager)
        : rolls(std::move(rolls)), configManager(std::move(configManager)) {}

    // None without the current hero's rolls.
    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId,
                                                                 const std::vector<int32_t>& visualIdPrefer) override;
    userdata::EquipmentCollectData& AddNewEquipment(userdata::MainCharacterData& hero,
                                                    const userdata::EquipmentConfigId& configId) override;
    userdata::PetCollectData& AddNewPet(userdata::MainCharacterData& hero,
                                        const userdata::PetConfigId& petConfigId) override;
    // A refused addition is logged.
    bool AddRune(userdata::MainCharacterData& hero, userdata::RuneType type, userdata::RuneRarity rarity,
                 int32_t number, userdata::RewardReason reason) override;
    bool AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type, config::Rarity rarity,
                     int32_t amount, userdata::RewardReason reason) override;
    void AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                int32_t quantity) override;
    // Throws when no tables are loaded.
    void ValidateEquipmentStat(userdata::MainCharacterData& hero) override;
    void ValidateAncients(userdata::MainCharacterData& hero) override;

private:
    std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls;
    ConfigSource configManager;
};

// Binds the inventory over the current hero's rolls already bound, unless
// the binder holds one.
void BindGameEquipmentInventory(platform::inject::InjectionBinder& binder, GameEquipmentInventory::ConfigSource configManager);

}  // namespace features
