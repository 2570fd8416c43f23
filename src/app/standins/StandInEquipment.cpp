#include "app/standins/StandInEquipment.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInRandomRewards.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/InventoryData.h"

namespace app {

namespace {

void LogLookNotFound(const char* slot, const dungeon::CharacterVisualInfo& worn,
                     const dungeon::CharacterVisualInfo& cosmetic) {
    const dungeon::CharacterVisualInfo& shown = cosmetic.available ? cosmetic : worn;
    if (shown.available)
        core::DLog::LogError(fmt::format("Not found equipment visual: {0}/{1}_{2}", slot, shown.visualId, shown.Rarity));
}

}  // namespace

std::shared_ptr<const platform::engine::SceneTemplate> StandInHeroEquipmentDresser::ReplaceChestArmor(
    platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& chestArmor,
    const dungeon::CharacterVisualInfo& cosmeticChestArmor) {
    LogLookNotFound("ChestArmor", chestArmor, cosmeticChestArmor);
    return nullptr;
}

void StandInHeroEquipmentDresser::ReplaceHelmet(platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& helmet,
                                                const dungeon::CharacterVisualInfo& cosmeticHelmet) {
    LogLookNotFound("Helmet", helmet, cosmeticHelmet);
}

void StandInHeroEquipmentDresser::ReplaceWeapon(platform::engine::SceneObject&, const dungeon::CharacterVisualInfo& weapon,
                                                const dungeon::CharacterVisualInfo& cosmeticWeapon) {
    LogLookNotFound("Weapon", weapon, cosmeticWeapon);
}

namespace {

userdata::InventoryData& InventoryOf(userdata::MainCharacterData& hero) {
    // A hero without an inventory gets the empty one a new hero has.
    if (hero.GetInventoryData() == nullptr) hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    return *hero.GetInventoryData();
}

}  // namespace

std::optional<userdata::EquipmentConfigId> StandInEquipmentInventory::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>& visualIdPrefer) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId, visualIdPrefer) : std::nullopt;
}

void StandInEquipmentInventory::ValidateEquipmentStat(userdata::MainCharacterData& hero) {
    const auto configs = configManager ? configManager() : nullptr;
    if (!configs) throw std::runtime_error("there are no tables to rebalance the equipment stats with");
    config::ValidateEquipmentStat(*configs, hero, platform::engine::EngineRandom());
}

void StandInEquipmentInventory::ValidateAncients(userdata::MainCharacterData& hero) {
    config::AncientUtils::ValidateAncientSkills(hero);
    config::AncientUtils::ValidateAncientSlot(hero);
}

userdata::EquipmentCollectData& StandInEquipmentInventory::AddNewEquipment(userdata::MainCharacterData& hero,
                                                                           const userdata::EquipmentConfigId& configId) {
    return InventoryOf(hero).AddNewEquipment(configId);
}

userdata::PetCollectData& StandInEquipmentInventory::AddNewPet(userdata::MainCharacterData& hero,
                                                               const userdata::PetConfigId& petConfigId) {
    return InventoryOf(hero).AddNewPet(petConfigId);
}

bool StandInEquipmentInventory::AddRune(userdata::MainCharacterData& hero, userdata::RuneType type,
                                        userdata::RuneRarity rarity, int32_t number, userdata::RewardReason reason) {
    if (InventoryOf(hero).AddRune(type, rarity, number, reason)) return true;
    core::DLog::LogError(fmt::format("{0} runes refused: the stack cannot take them", number));
    return false;
}

bool StandInEquipmentInventory::AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type,
                                            config::Rarity rarity, int32_t amount, userdata::RewardReason reason) {
    if (InventoryOf(hero).AddMaterial(type, rarity, amount, reason)) return true;
    core::DLog::LogError(fmt::format("{0} crafting materials refused: the stack cannot take them", amount));
    return false;
}

void StandInEquipmentInventory::AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                                       int32_t quantity) {
    InventoryOf(hero).AddQuantityOfBoostItem(type, quantity);
}

void BindStandInEquipment(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::HeroEquipmentDresser>(binder, bound, std::make_shared<StandInHeroEquipmentDresser>());
    BindIfUnbound<dungeon::ShowEquipmentPopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowEquipmentPopupSignal>(binder, "equipment screen"));
    BindIfUnbound<dungeon::ShowCosmeticGalleryPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowCosmeticGalleryPopupSignal>(binder, "cosmetic gallery"));
    const auto rolls = binder.TryGet<dungeon::CurrentHeroEquipmentRolls>();
    BindIfUnbound<dungeon::RandomRewards>(binder, bound, std::make_shared<StandInRandomRewards>(sources.configManager, rolls));
    BindIfAbsent<features::EquipmentInventoryPort>(
        binder, bound, std::make_shared<StandInEquipmentInventory>(rolls, sources.configManager));
}

}  // namespace app
