#include "app/standins/StandInEquipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/standins/StandInBinding.h"
#include "app/standins/StandInEquipmentDrops.h"
#include "app/standins/StandInEquipmentGenerator.h"
#include "app/standins/StandInRandomRewards.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/RandomRewards.h"
#include "dungeon/ports/TrialExitSignals.h"
#include "helpers/EnumNames.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace app {

void StandInCosmeticWeaponPrefabLoadingOperation::Act(OnLoadCompleted onLoadCompleted, int32_t, int32_t,
                                                      const dungeon::CharacterVisualInfo&) {
    onLoadCompleted(false, nullptr, "");
}

void StandInAddWingToCharacterModelAction::Act(platform::engine::SceneObject& model, int32_t groupId, int32_t,
                                               int32_t visualId, int32_t rarity, std::function<void()> done, bool) {
    const char* joint = groupId >= 2 && groupId <= 4 ? "Chest_M" : "spine_01";
    if (!model.FindDeepChild(joint))
        core::DLog::LogError("Cannot find joint 'spine02_joint' to add wing");
    else
        core::DLog::LogError(fmt::format("Not found equipment visual: wing {0} of rarity {1}", visualId, rarity));
    if (done) done();
}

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

constexpr std::string_view kAncientSlotPrefix = "ANCIENT-";

// The collect ids worn, by slot key; none without a record.
const platform::json::OrderedMap<int32_t>* WornSlots(userdata::MainCharacterData& hero) {
    const auto* worn = hero.GetCharacterEquippedEquipmentData();
    return worn ? &worn->equippedEquipmentData : nullptr;
}

// The slot number of an "ANCIENT-<n>" key; none for any other key.
std::optional<int32_t> AncientSlotNumber(std::string_view key) {
    if (!key.starts_with(kAncientSlotPrefix)) return std::nullopt;
    key.remove_prefix(kAncientSlotPrefix.size());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return number;
}

}  // namespace

int32_t StandInHeroInventory::GetCurrentInventorySlot() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    const auto configs = configManager ? configManager() : nullptr;
    const auto table = configs ? configs->GetConfig<config::InventoryExpandConfig>() : nullptr;
    const config::InventoryExpandInfo slots = table ? table->constant : config::InventoryExpandInfo{};
    const auto* inventory = current ? current->GetInventoryData() : nullptr;
    const int32_t expandLevel = inventory ? inventory->expandLevel : 0;
    return slots.defaultNumOfSlot + expandLevel * slots.slotIncreasePerLevel;
}

int32_t StandInHeroInventory::GetNumOfEquipmentInInventory() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    const auto* inventory = current ? current->GetInventoryData() : nullptr;
    if (inventory == nullptr) return 0;
    std::vector<int32_t> worn;
    if (const auto* slots = WornSlots(*current))
        for (const auto& [slot, collectId] : *slots) worn.push_back(collectId);
    int32_t unworn = 0;
    for (const auto& [key, item] : inventory->equipmentCollectDatas)
        if (std::find(worn.begin(), worn.end(), item.collectID) == worn.end()) ++unworn;
    return unworn;
}

std::vector<userdata::EquipmentCollectData*> StandInHeroInventory::GetEquippedAncients() {
    userdata::MainCharacterData* current = GetMainCharacterData();
    auto* inventory = current ? current->GetInventoryData() : nullptr;
    const auto* slots = current ? WornSlots(*current) : nullptr;
    if (inventory == nullptr || slots == nullptr) return {};
    std::map<int32_t, userdata::EquipmentCollectData*> bySlot;
    for (const auto& [slot, collectId] : *slots) {
        const auto number = AncientSlotNumber(slot);
        if (!number || collectId < 0) continue;
        if (auto* relic = inventory->equipmentCollectDatas.Find(std::to_string(collectId))) bySlot[*number] = relic;
    }
    std::vector<userdata::EquipmentCollectData*> relics;
    for (const auto& [number, relic] : bySlot) relics.push_back(relic);
    return relics;
}

namespace {

userdata::InventoryData& InventoryOf(userdata::MainCharacterData& hero) {
    // A hero without an inventory gets the empty one a new hero has.
    if (hero.GetInventoryData() == nullptr) hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    return *hero.GetInventoryData();
}

// The smallest positive id whose decimal text is not a key of the map.
template <class Map>
int32_t SmallestFreeKey(const Map& items) {
    int32_t id = 1;
    while (items.Contains(std::to_string(id))) ++id;
    return id;
}

// The smallest positive collect id no stack of the list uses.
template <class Stack>
int32_t SmallestFreeStackId(const std::vector<Stack>& stacks, int32_t Stack::*collectId) {
    for (int32_t id = 1;; ++id) {
        bool used = false;
        for (const Stack& stack : stacks) used = used || stack.*collectId == id;
        if (!used) return id;
    }
}

bool FitsOnto(int32_t held, int32_t amount) {
    return amount >= 0 && int64_t{held} + amount <= std::numeric_limits<int32_t>::max();
}

}  // namespace

std::optional<userdata::EquipmentConfigId> StandInEquipmentInventory::GenerateEquipment(
    int32_t randomEquipmentId, const std::vector<int32_t>&) {
    return rolls ? rolls->GenerateEquipment(randomEquipmentId) : std::nullopt;
}

userdata::EquipmentCollectData& StandInEquipmentInventory::AddNewEquipment(userdata::MainCharacterData& hero,
                                                                           const userdata::EquipmentConfigId& configId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::EquipmentCollectData added;
    added.collectID = SmallestFreeKey(inventory.equipmentCollectDatas);
    added.configId = configId;
    added.configId.collectId = added.collectID;
    const std::string key = std::to_string(added.collectID);
    inventory.equipmentCollectDatas.Set(key, std::move(added));
    return *inventory.equipmentCollectDatas.Find(key);
}

userdata::PetCollectData& StandInEquipmentInventory::AddNewPet(userdata::MainCharacterData& hero,
                                                               const userdata::PetConfigId& petConfigId) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::PetCollectData added;
    added.collectID = SmallestFreeKey(inventory.petCollectDatas);
    added.PetConfigId = petConfigId;
    const std::string key = std::to_string(added.collectID);
    inventory.petCollectDatas.Set(key, std::move(added));
    return *inventory.petCollectDatas.Find(key);
}

bool StandInEquipmentInventory::AddRune(userdata::MainCharacterData& hero, userdata::RuneType type,
                                        userdata::RuneRarity rarity, int32_t number, userdata::RewardReason reason) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::Rune* stack = nullptr;
    for (userdata::Rune& rune : inventory.runes)
        if (rune.type == type && rune.rarity == rarity) stack = &rune;
    if (!FitsOnto(stack ? stack->count() : 0, number)) {
        core::DLog::LogError(fmt::format("{0} runes refused: the stack cannot take them", number));
        return false;
    }
    if (stack == nullptr) {
        userdata::Rune added;
        added.collectId = SmallestFreeStackId(inventory.runes, &userdata::Rune::collectId);
        added.type = type;
        added.rarity = rarity;
        inventory.runes.push_back(std::move(added));
        stack = &inventory.runes.back();
    }
    stack->SetCount(stack->count() + number);
    userdata::LedgerTotals::AddTo(stack->RuneLogData.logAdd, std::string(helpers::EnumToString(reason)), number);
    return true;
}

bool StandInEquipmentInventory::AddMaterial(userdata::MainCharacterData& hero, userdata::CraftingMaterialType type,
                                            config::Rarity rarity, int32_t amount, userdata::RewardReason reason) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    userdata::CraftingMaterial* stack = nullptr;
    for (userdata::CraftingMaterial& material : inventory.materials)
        if (material.type == type && material.rarity == rarity) stack = &material;
    if (!FitsOnto(stack ? stack->quantity() : 0, amount)) {
        core::DLog::LogError(fmt::format("{0} crafting materials refused: the stack cannot take them", amount));
        return false;
    }
    if (stack == nullptr) {
        userdata::CraftingMaterial added;
        added.collectID = SmallestFreeStackId(inventory.materials, &userdata::CraftingMaterial::collectID);
        added.type = type;
        added.rarity = rarity;
        inventory.materials.push_back(std::move(added));
        stack = &inventory.materials.back();
    }
    stack->SetQuantity(stack->quantity() + amount);
    userdata::LedgerTotals::AddTo(stack->CraftingMaterialLogData.logAdd, std::string(helpers::EnumToString(reason)),
                                  amount);
    return true;
}

void StandInEquipmentInventory::AddQuantityOfBoostItem(userdata::MainCharacterData& hero, userdata::BoostItemType type,
                                                       int32_t quantity) {
    userdata::InventoryData& inventory = InventoryOf(hero);
    const std::string key(helpers::EnumToString(type));
    userdata::BoostItemCollectData* stack = inventory.boostItemCollectDatas.Find(key);
    if (stack == nullptr) {
        userdata::BoostItemCollectData created;
        created.BoostItemType = type;
        inventory.boostItemCollectDatas.Set(key, created);
        stack = inventory.boostItemCollectDatas.Find(key);
    }
    if (quantity <= 0) return;
    stack->quantity = static_cast<int32_t>(
        std::min<int64_t>(int64_t{stack->quantity} + quantity, std::numeric_limits<int32_t>::max()));
}

void BindStandInEquipment(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    BindIfUnbound<dungeon::CosmeticWeaponPrefabLoadingOperation>(
        binder, bound, std::make_shared<StandInCosmeticWeaponPrefabLoadingOperation>());
    BindIfUnbound<dungeon::AddWingToCharacterModelAction>(binder, bound,
                                                          std::make_shared<StandInAddWingToCharacterModelAction>());
    BindIfUnbound<dungeon::HeroEquipmentDresser>(binder, bound, std::make_shared<StandInHeroEquipmentDresser>());
    BindIfUnbound<dungeon::DungeonEquipmentDrops>(binder, bound,
                                                  std::make_shared<StandInEquipmentDrops>(sources.configManager));
    BindIfUnbound<dungeon::ShowEquipmentPopupSignal>(binder, bound,
                                                     LoggedRequest<dungeon::ShowEquipmentPopupSignal>(binder, "equipment screen"));
    BindIfUnbound<dungeon::ShowCosmeticGalleryPopupSignal>(
        binder, bound, LoggedRequest<dungeon::ShowCosmeticGalleryPopupSignal>(binder, "cosmetic gallery"));
    BindIfUnbound<dungeon::HeroInventory>(
        binder, bound, std::make_shared<StandInHeroInventory>(sources.currentHero, sources.configManager));
    BindIfUnbound<dungeon::EquipmentGenerator>(binder, bound, std::make_shared<StandInEquipmentGenerator>());
    BindIfUnbound<dungeon::RandomRewards>(binder, bound, std::make_shared<StandInRandomRewards>(sources.configManager));
    BindIfAbsent<features::EquipmentInventoryPort>(
        binder, bound, std::make_shared<StandInEquipmentInventory>(binder.TryGet<dungeon::RandomRewards>()));
}

}  // namespace app
