#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/standins/StandIns.h"
#include "dungeon/ports/HeroEquipmentDresserPort.h"
#include "dungeon/ports/HeroVisuals.h"
#include "features/equipment/EquipmentInventoryPort.h"

namespace config {
class ConfigManager;
}
namespace dungeon {
class CurrentHeroEquipmentRolls;
}

namespace app {

// The equipment looks until the equipment visuals land: no look exists, so
// every shown slot is logged as not found and the model keeps its parts.
class StandInHeroEquipmentDresser final : public dungeon::HeroEquipmentDresser {
public:
    std::shared_ptr<const platform::engine::SceneTemplate> ReplaceChestArmor(
        platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& chestArmor,
        const dungeon::CharacterVisualInfo& cosmeticChestArmor) override;
    void ReplaceHelmet(platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& helmet,
                       const dungeon::CharacterVisualInfo& cosmeticHelmet) override;
    void ReplaceWeapon(platform::engine::SceneObject& model, const dungeon::CharacterVisualInfo& weapon,
                       const dungeon::CharacterVisualInfo& cosmeticWeapon) override;
};

// The equipment port until the ancients' repair lands: the additions are
// the hero inventory's own operations, the rolls the current hero's
// generator, the stat repair the rebalance over the current tables; the
// ancients' repair changes nothing.
class StandInEquipmentInventory final : public features::EquipmentInventoryPort {
public:
    using ConfigSource = std::function<std::shared_ptr<config::ConfigManager>()>;

    StandInEquipmentInventory(std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls, ConfigSource configManager)
        : rolls(std::move(rolls)), configManager(std::move(configManager)) {}

    std::optional<userdata::EquipmentConfigId> GenerateEquipment(int32_t randomEquipmentId,
                                                                 const std::vector<int32_t>& visualIdPrefer) override;
    userdata::EquipmentCollectData& AddNewEquipment(userdata::MainCharacterData& hero,
                                                    const userdata::EquipmentConfigId& configId) override;
    userdata::PetCollectData& AddNewPet(userdata::MainCharacterData& hero,
                                        const userdata::PetConfigId& petConfigId) override;
    bool AddRune(userdata::MainCharacterData& hero, userdata::RuneType type, userdata::RuneRarity rarity,
                 int32_t number, userdata::RewardReason reason) override;
    bool AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type, config::Rarity rarity,
                     int32_t amount, userdata::RewardReason reason) override;
    void AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                int32_t quantity) override;
    // Throws when no tables are loaded.
    void ValidateEquipmentStat(userdata::MainCharacterData& hero) override;
    // The relic repairs: skill ids, then the two relic slots.
    void ValidateAncients(userdata::MainCharacterData& hero) override;

private:
    std::shared_ptr<dungeon::CurrentHeroEquipmentRolls> rolls;
    ConfigSource configManager;
};

// Binds the equipment's stand-ins: the battle's looks, rolled rewards and
// equipment screens, and the game layer's inventory (over the current
// hero's rolls).
void BindStandInEquipment(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources);

}  // namespace app
