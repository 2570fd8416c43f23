/*
 * Decides which pets the inventory lists show and in what order. Three rules each accept or refuse
 * one item at a time, and all of them refuse an item whose AsPet gives null. The awakening rule
 * asks the character's data on every check, while the selling rule and the comparer work from
 * values copied when they are made, so those two must be made anew after the companion changes.
 */
#include "features/companions/pets/PetInventoryRules.h"

#include <algorithm>
#include <optional>

#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/OrLogged.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace features {

namespace {

// An empty list holds nothing, so a selling rule made without rarities or categories accepts no
// pet.
template <class T>
bool PetRuleHolds(const std::vector<T>& values, T value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool GetPetRule::IsSuitableConditions(const userdata::ICollectData& collectData) const {
    const userdata::PetCollectData* pet = collectData.AsPet();
    if (pet == nullptr) return false;
    const config::Rarity rarity = pet->PetConfigId.Rarity;
    switch (_petListTabType) {
        case PetListTabType::ALL: return true;
        case PetListTabType::ULTIMATE: return rarity == config::Rarity::ULTIMATE;
        case PetListTabType::LEGENDARY: return rarity == config::Rarity::LEGENDARY;
        case PetListTabType::MAGIC: return rarity == config::Rarity::MAGIC;
        case PetListTabType::RARE: return rarity == config::Rarity::RARE;
    }
    // Reached only by a tab number outside the enum, for instance one cast from an integer.
    return false;
}

bool GetAwakenPetWithTypeRule::IsSuitableConditions(const userdata::ICollectData& collectData) const {
    const userdata::PetCollectData* pet = collectData.AsPet();
    if (pet == nullptr) return false;
    // Locks and the companion are read through the stored reference on each call, so changes made
    // after construction count, and the character data must outlive the rule.
    if (mainCharacterData.GetItemLockData().IsLockedPet(pet->collectID)) return false;
    if (mainCharacterData.GetPetEquippedData().IsEquipped(pet->collectID) || pet->collectID == awakenedPetId) return false;
    switch (_inventoryType) {
        case config::InventoryType::PET_LEGENDARY: return pet->PetConfigId.Rarity == config::Rarity::LEGENDARY;
        case config::InventoryType::PET_RARE: return pet->PetConfigId.Rarity == config::Rarity::RARE;
        case config::InventoryType::PET_MAGIC: return pet->PetConfigId.Rarity == config::Rarity::MAGIC;
        // The ultimate rarity has no case of its own here, so ultimate pets pass only through this
        // branch.
        default: return true;
    }
}

// Inside the parentheses the names mean the parameters, which hide the members of the same name.
// The locked ids are copied into the rule, so a pet locked later is still offered by it.
GetAllPetCanSellRule::GetAllPetCanSellRule(std::vector<config::EquipmentCombinedType> categories,
                                           std::vector<config::Rarity> rarities,
                                           userdata::MainCharacterData& mainCharacterData)
    : categories(std::move(categories)),
      rarities(std::move(rarities)),
      lockedPets(mainCharacterData.GetItemLockData().petCollectId),
      companionId(mainCharacterData.GetPetEquippedData().petCollectId) {}

bool GetAllPetCanSellRule::IsSuitableConditions(const userdata::ICollectData& collectData) const {
    const userdata::PetCollectData* pet = collectData.AsPet();
    if (pet == nullptr || !PetRuleHolds(categories, config::EquipmentCombinedType::PET)) return false;
    return !PetRuleHolds(lockedPets, pet->collectID) && pet->collectID != companionId &&
           PetRuleHolds(rarities, pet->PetConfigId.Rarity);
}

PetPowerComparer::PetPowerComparer(userdata::MainCharacterData& mainCharacterData,
                                   std::shared_ptr<const config::PetConfig> pets,
                                   std::shared_ptr<const config::AwakenEquipmentConfig> awaken)
    : companionId(mainCharacterData.GetPetEquippedData().petCollectId),
      pets(std::move(pets)),
      awaken(std::move(awaken)) {}

int PetPowerComparer::onCompare(const userdata::ICollectData& x, const userdata::ICollectData& y) const {
    // The pet check keeps an item of another kind that happens to carry the companion's number
    // from being moved to the front.
    const bool xWorn = x.AsPet() != nullptr && x.collectID() == companionId;
    const bool yWorn = y.AsPet() != nullptr && y.collectID() == companionId;
    // A negative result puts x first. When both or neither are the companion, strength decides.
    if (xWorn != yWorn) return xWorn ? -1 : 1;
    // The first final main stat; none for an item that is not a pet, a pet
    // without main stats or without the tables.
    const auto strength = [this](const userdata::ICollectData& item) -> std::optional<float> {
        const userdata::PetCollectData* pet = item.AsPet();
        if (pet == nullptr || !pets || !awaken) return std::nullopt;
        // The empty list is the fallback for a failed calculation, so such a pet ranks like one
        // without main stats. The stats are worked out again for every comparison.
        const auto stats = config::OrLogged(
            [&] { return config::PetUtilities::GetEquipmentMainStatFinal(*pet, *pets, *awaken); },
            std::vector<userdata::EquipmentStat>{});
        if (stats.empty()) return std::nullopt;
        return stats.front().value;
    };
    const std::optional<float> xs = strength(x);
    const std::optional<float> ys = strength(y);
    // Whichever item has a strength goes first; two items without one compare equal below.
    if (xs.has_value() != ys.has_value()) return xs ? -1 : 1;
    if (!xs || *xs == *ys) return 0;
    // Reversed for descending order: 120 against 80 gives -1, and 80 against 120 gives 1.
    return *xs > *ys ? -1 : 1;
}

}  // namespace features
