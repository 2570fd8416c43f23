/*
 * Gives the rest of the game one port for changing a hero's inventory: rolling pieces, adding
 * items and correcting stored ones. The adding methods go through InventoryOf, so they also work
 * on a hero that has no inventory yet. Rolls and tables are optional parts, and the methods differ
 * in how they react when one is absent.
 */
#include "features/equipment/GameEquipmentInventory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/drops/CurrentHeroEquipmentRolls.h"
#include "platform/engine/Random.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Creates an empty inventory on first use and hands its ownership to the hero. The reference holds
// only while the hero keeps that inventory.
userdata::InventoryData& InventoryOf(userdata::MainCharacterData& hero) {
    if (hero.GetInventoryData() == nullptr) hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    return *hero.GetInventoryData();
}

}  // namespace

std::optional<userdata::EquipmentConfigId> GameEquipmentInventory::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>& visualIdPrefer) {
    // Without rolls the result is empty, not an error, so callers must check it before adding the
    // piece.
    return rolls ? rolls->GenerateEquipment(randomEquipmentId, visualIdPrefer) : std::nullopt;
}

void GameEquipmentInventory::ValidateEquipmentStat(userdata::MainCharacterData& hero) {
    // The source is asked on each call, so newly loaded tables are used. A missing source and one
    // that returns nothing both end in the exception, before the hero is touched.
    const auto configs = configManager ? configManager() : nullptr;
    if (!configs) throw std::runtime_error("there are no tables to rebalance the equipment stats with");
    // The namespace is needed: the member of the same name hides the free function.
    config::ValidateEquipmentStat(*configs, hero, platform::engine::EngineRandom());
}

void GameEquipmentInventory::ValidateAncients(userdata::MainCharacterData& hero) {
    config::AncientUtils::ValidateAncientSkills(hero);
    config::AncientUtils::ValidateAncientSlot(hero);
}

userdata::EquipmentCollectData& GameEquipmentInventory::AddNewEquipment(userdata::MainCharacterData& hero,
                                                                        const userdata::EquipmentConfigId& configId) {
    return InventoryOf(hero).AddNewEquipment(configId);
}

userdata::PetCollectData& GameEquipmentInventory::AddNewPet(userdata::MainCharacterData& hero,
                                                            const userdata::PetConfigId& petConfigId) {
    return InventoryOf(hero).AddNewPet(petConfigId);
}

bool GameEquipmentInventory::AddRune(userdata::MainCharacterData& hero, userdata::RuneType type,
                                     userdata::RuneRarity rarity, int32_t number, userdata::RewardReason reason) {
    // A refusal is reported twice, as false to the caller and as a log line; for number 5 that
    // line starts with "5 runes refused". The reason goes to the inventory and is not logged. A
    // hero without an inventory keeps the new empty one even after a refusal.
    if (InventoryOf(hero).AddRune(type, rarity, number, reason)) return true;
    core::DLog::LogError(fmt::format("{0} runes refused: the stack cannot take them", number));
    return false;
}

bool GameEquipmentInventory::AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type,
                                         config::Rarity rarity, int32_t amount, userdata::RewardReason reason) {
    if (InventoryOf(hero).AddMaterial(type, rarity, amount, reason)) return true;
    core::DLog::LogError(fmt::format("{0} crafting materials refused: the stack cannot take them", amount));
    return false;
}

void GameEquipmentInventory::AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                                    int32_t quantity) {
    // No result comes back here, unlike for runes and materials, so the caller gets no sign of a
    // refusal.
    InventoryOf(hero).AddQuantityOfBoostItem(type, quantity);
}

void BindGameEquipmentInventory(platform::inject::InjectionBinder& binder, GameEquipmentInventory::ConfigSource configManager) {
    // The first binding wins: an existing port is kept and the given config source is dropped.
    if (binder.HasBinding<EquipmentInventoryPort>()) return;
    // The rolls are looked up once, at this moment, so CurrentHeroEquipmentRolls has to be bound
    // earlier for GenerateEquipment to use it.
    binder.Bind<EquipmentInventoryPort>().ToValue(std::make_shared<GameEquipmentInventory>(
        binder.TryGet<dungeon::CurrentHeroEquipmentRolls>(), std::move(configManager)));
}

}  // namespace features
