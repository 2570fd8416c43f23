/*
 * Answers what a hero's pets wear and which pets or pieces would be stronger, by following ids
 * from the pet records into the hero's inventory. An id of -1 stands for nothing worn, and without
 * an inventory the lookups find nothing. Returned pointers refer to inventory records and must not
 * be kept across changes to them, while returned lists hold copies. GeneratePetData uses the same
 * slot reading to hand a pet and its worn pieces to the fighter side.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/fighters/PetData.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/ConfigManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace config {

namespace {

using userdata::PetEquippedEquipmentData;

// The id in the pet's slot of that type without creating the slot: the
// rules only read a pet.
int32_t WornIn(const userdata::PetCollectData& pet, EquipmentType type) {
    const int32_t* worn = pet.petEquippedEquipmentData.equippedEquipmentData.Find(helpers::EnumToString(type));
    // A missing slot and an empty one both become -1, so callers need a single test.
    return worn ? *worn : -1;
}

}  // namespace

const userdata::PetCollectData* PetUtilities::GetPetStrongerThanCurrentEquipped(
    const userdata::MainCharacterData& hero, const PetConfig& petConfig, const AwakenEquipmentConfig& awakenConfig) {
    const userdata::PetCollectData* companion = GetCurrentPetEquipped(hero);
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return nullptr;
    const userdata::PetCollectData* held = companion;
    // Each stronger pet becomes the new yardstick, so the scan ends on the strongest one. Equal
    // strength does not replace the held pet, so the companion wins ties. Without a companion,
    // held starts null and the first pet is taken at once.
    for (const auto& [key, pet] : inventory->petCollectDatas)
        if (IsPetStronger(held, &pet, petConfig, awakenConfig)) held = &pet;
    // Null means there is nothing better to propose, which also covers an inventory without pets.
    return held == companion ? nullptr : held;
}

const userdata::PetCollectData* PetUtilities::GetCurrentPetEquipped(const userdata::MainCharacterData& hero) {
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    const int32_t companion = hero.GetPetEquippedData().GetPetCollectId();
    if (inventory == nullptr || companion == -1) return nullptr;
    // The pets are keyed by the id written as decimal text, so id 7 is found under "7".
    return inventory->petCollectDatas.Find(std::to_string(companion));
}

const userdata::EquipmentCollectData* PetUtilities::GetEquipmentEquippedInSlot(const userdata::MainCharacterData& hero,
                                                                               const userdata::PetCollectData& pet,
                                                                               EquipmentType type) {
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    const int32_t worn = WornIn(pet, type);
    if (inventory == nullptr || worn == -1) return nullptr;
    return inventory->GetEquipmentCollectData(worn);
}

// The list follows the order of kSlotTypes. A slot that is empty, or whose id finds no piece, is
// left out, so a position in the list does not tell the slot.
std::vector<userdata::EquipmentCollectData> PetUtilities::GetListEquipmentEquipped(
    const userdata::PetCollectData& pet, const userdata::MainCharacterData& hero) {
    std::vector<userdata::EquipmentCollectData> worn;
    for (const EquipmentType type : PetEquippedEquipmentData::kSlotTypes)
        if (const userdata::EquipmentCollectData* piece = GetEquipmentEquippedInSlot(hero, pet, type))
            worn.push_back(*piece);
    return worn;
}

bool PetUtilities::IsEquippedEquipment(const userdata::MainCharacterData& hero, int32_t equipmentCollectId) {
    const userdata::InventoryData* inventory = hero.GetInventoryData();
    if (inventory == nullptr) return false;
    // Looks at all pets of the inventory, not just the equipped companion.
    for (const auto& [key, pet] : inventory->petCollectDatas)
        if (pet.petEquippedEquipmentData.IsEquippedEquipment(equipmentCollectId)) return true;
    return false;
}

std::vector<userdata::EquipmentCollectData> PetUtilities::GetListequipmentStrongerThanCurrentEquippedEquipment(
    const userdata::PetCollectData& pet, const userdata::MainCharacterData& hero,
    const EquipmentConfig& equipmentConfig, const AwakenEquipmentConfig& awakenConfig) {
    constexpr auto& kSlots = PetEquippedEquipmentData::kSlotTypes;
    std::array<const userdata::EquipmentCollectData*, kSlots.size()> noted{};
    // Starts from what the pet wears, because the scan below passes over worn pieces. Without
    // this, a slot whose worn piece is already the best would be proposed a weaker one, or
    // nothing.
    for (std::size_t i = 0; i < kSlots.size(); ++i) noted[i] = GetEquipmentEquippedInSlot(hero, pet, kSlots[i]);
    if (const userdata::InventoryData* inventory = hero.GetInventoryData()) {
        for (const auto& [key, piece] : inventory->equipmentCollectDatas) {
            const auto slot = std::find(kSlots.begin(), kSlots.end(), piece.configId.EquipmentType);
            // Types that have no pet slot are ignored.
            if (slot == kSlots.end()) continue;
            // A reference to the array element, so assigning held below updates noted and later
            // pieces are compared with the new best.
            const userdata::EquipmentCollectData*& held = noted[static_cast<std::size_t>(slot - kSlots.begin())];
            if (!EquipmentTools::IsEquipmentStronger(held, &piece, equipmentConfig, awakenConfig)) continue;
            // Worn by nobody: neither the hero nor any pet.
            if (EquipmentTools::IsEquippedEquipment(hero, piece.collectID)) continue;
            held = &piece;
        }
    }
    std::vector<userdata::EquipmentCollectData> proposal;
    // Slots with neither a worn nor a found piece are dropped; the others appear in slot order,
    // including worn pieces that nothing beat.
    for (const userdata::EquipmentCollectData* piece : noted)
        if (piece != nullptr) proposal.push_back(*piece);
    return proposal;
}

std::unique_ptr<PetData> PetUtilities::GeneratePetData(const userdata::MainCharacterData& hero,
                                                       const userdata::PetCollectData& pet,
                                                       std::shared_ptr<ConfigManager> configs) {
    // Without configs or without the visual table, a default look supplies the group and sub ids,
    // and the fighter is still built.
    const auto looks = configs ? configs->GetConfig<PetVisualConfig>() : nullptr;
    const PetVisualAvailableInfo look = looks ? looks->GetPetVisualAvailableInfo(pet.PetConfigId.visualId)
                                              : PetVisualAvailableInfo{};
    // The configs pointer is moved away here, so any use of it has to come before this line. The
    // level is fixed at 1, since pets gain nothing from levels.
    auto data = std::make_unique<PetData>(look.groupId, look.subId, 1, pet, std::move(configs));
    data->SetEquipment(GetListEquipmentEquipped(pet, hero));
    return data;
}

}  // namespace config
