#include "features/companions/pets/PetItemLogic.h"

#include <string>

#include "av/localization/LocalizationText.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/OrLogged.h"
#include "features/equipment/PetItem.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace features {

namespace {

using config::OrLogged;

// The hero's own record of the pet behind the item, resolved by its collect
// id now; null when the item is not a pet or no longer owned.
userdata::PetCollectData* OwnedPetRecord(userdata::MainCharacterData& hero, const IItem& item) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    if (PetOf(item) == nullptr || inventory == nullptr) return nullptr;
    return inventory->GetPetCollectData(item.collectID());
}

}  // namespace

void PetItemLogic::LockItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPetRecord(hero, item) == nullptr) return;
    hero.GetItemLockData().LockPet(item.collectID());
}

void PetItemLogic::UnLockItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPetRecord(hero, item) == nullptr) return;
    hero.GetItemLockData().UnlockPet(item.collectID());
}

bool PetItemLogic::IsLocked(userdata::MainCharacterData& hero, const IItem& item) {
    return PetOf(item) != nullptr && hero.GetItemLockData().IsLockedPet(item.collectID());
}

int32_t PetItemLogic::GetMaxEnhanceLevel(const IItem& item) {
    const auto pets = PetOf(item) ? Table<config::PetConfig>() : nullptr;
    if (!pets) return 0;
    return OrLogged([&] { return config::PetUtilities::GetEquipmentEnhanceMaxLevel(item.Tier(), item.Rarity(), *pets); }, 0);
}

int32_t PetItemLogic::GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) {
    const auto* pet = PetOf(item);
    const auto pets = pet ? Table<config::PetConfig>() : nullptr;
    if (!pets) return 0;
    return OrLogged([&] { return config::PetUtilities::GetEnhanceEquipmentPrice(pet->PetConfigId, targetLevel, *pets); }, 0);
}

bool PetItemLogic::IsEquipped(userdata::MainCharacterData& hero, const IItem& item) {
    return PetOf(item) != nullptr && item.collectID() != -1 &&
           hero.GetPetEquippedData().petCollectId == item.collectID();
}

int32_t PetItemLogic::GetSellPrice(const IItem& item) {
    const auto* pet = PetOf(item);
    const auto pets = pet ? Table<config::PetConfig>() : nullptr;
    const auto awaken = pet ? Table<config::AwakenEquipmentConfig>() : nullptr;
    if (!pets || !awaken) return 0;
    const int32_t awakenLevel = config::PetUtilities::GetAwakenLevel(*pet, *pets, *awaken);
    return OrLogged(
        [&] { return config::PetUtilities::GetEquipmentSellPrice(pet->PetConfigId, pet->enhanceLevel, awakenLevel, *pets); }, 0);
}

int32_t PetItemLogic::GetSellPriceBeforeDivide(const IItem& item) {
    const auto* pet = PetOf(item);
    const auto pets = pet ? Table<config::PetConfig>() : nullptr;
    const auto awaken = pet ? Table<config::AwakenEquipmentConfig>() : nullptr;
    if (!pets || !awaken) return 0;
    const int32_t awakenLevel = config::PetUtilities::GetAwakenLevel(*pet, *pets, *awaken);
    return OrLogged(
        [&] {
            return config::PetUtilities::GetEquipmentSellPriceBeforeDivide(pet->PetConfigId, pet->enhanceLevel, awakenLevel,
                                                                   *pets);
        },
        0);
}

std::string PetItemLogic::GetName(userdata::MainCharacterData&, const IItem& item) {
    const auto* pet = PetOf(item);
    const auto looks = pet ? Table<config::PetVisualConfig>() : nullptr;
    if (!looks) return {};
    return av::LocalizationText::GetString(looks->GetPetVisualAvailableInfo(pet->PetConfigId.visualId).localizeName,
                                           true);
}

int32_t PetItemLogic::GetEquipmentAwakenMaterialExp(const IItem& item) {
    const auto pets = PetOf(item) ? Table<config::PetConfig>() : nullptr;
    return pets ? config::PetUtilities::GetEquipmentAwakenMaterialExp(item.awakenExp(), item.Rarity(), item.Tier(), *pets) : 0;
}

float PetItemLogic::GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) {
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return pets && awaken ? config::PetUtilities::GetAwakenLvProgress(exp, rarity, tier, *pets, *awaken) : 0.0f;
}

int32_t PetItemLogic::GetEquipmentAwakenSoulPricePerSlot(const IItem& item) {
    const auto pets = PetOf(item) ? Table<config::PetConfig>() : nullptr;
    if (!pets) return 0;
    return OrLogged([&] { return config::PetUtilities::GetEquipmentAwakenSoulPricePerSlot(item.Rarity(), item.Tier(), *pets); },
                    0);
}

int32_t PetItemLogic::GetEquipmentAwakenExpLevelRequire(const IItem& item) {
    const auto pets = PetOf(item) ? Table<config::PetConfig>() : nullptr;
    return pets ? config::PetUtilities::GetEquipmentAwakenExpLevelRequire(item.Rarity(), item.Tier(), *pets) : 0;
}

float PetItemLogic::GetAwakenMainStatBonus(int32_t awakenLevel) {
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return pets && awaken ? config::PetUtilities::GetAwakenMainStatBonus(awakenLevel, *pets, *awaken) : 0.0f;
}

std::vector<userdata::EquipmentStat> PetItemLogic::GetMainStatsWithEnhance(const IItem& item, int32_t enhanceLevel) {
    const auto* pet = PetOf(item);
    const auto pets = pet ? Table<config::PetConfig>() : nullptr;
    if (!pets) return {};
    return OrLogged([&] { return config::PetUtilities::GetEquipmentMainStatWithEnhance(pet->PetConfigId, enhanceLevel, *pets); },
                    {});
}

std::vector<userdata::EquipmentStat> PetItemLogic::GetEquipmentSubStatsRaw(const IItem& item) {
    const auto* pet = PetOf(item);
    return pet ? config::PetUtilities::GetEquipmentSubStatsRaw(pet->PetConfigId) : std::vector<userdata::EquipmentStat>{};
}

void PetItemLogic::DeleteItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPetRecord(hero, item) == nullptr) return;
    const int32_t collectId = item.collectID();
    if (hero.GetPetEquippedData().petCollectId == collectId) hero.GetPetEquippedData().UnEquipPet();
    hero.GetItemLockData().UnlockPet(collectId);
    hero.GetInventoryData()->RemovePet(collectId);
}

ComparerItemResult PetItemLogic::CompareItem(const IItem* left, const IItem* right) {
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    if (!pets || !awaken) return {};
    return OrLogged(
        [&] {
            return config::PetUtilities::ComparerTwoEquipment(left ? PetOf(*left) : nullptr, right ? PetOf(*right) : nullptr,
                                                      *pets, *awaken);
        },
        ComparerItemResult{});
}

std::shared_ptr<const IItem> PetItemLogic::GetItem(userdata::MainCharacterData& hero, int32_t collectId) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::PetCollectData* pet = inventory ? inventory->GetPetCollectData(collectId) : nullptr;
    return pet ? std::make_shared<PetItem>(*pet) : nullptr;
}

int32_t PetItemLogic::GetAwakenMaxLevel() {
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return awaken ? config::EquipmentTools::GetAwakenMaxLevel(*awaken) : 0;
}

}  // namespace features
