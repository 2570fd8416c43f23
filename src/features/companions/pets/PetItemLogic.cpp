/*
 * Answers questions about a pet held as a generic item (prices, stats, awaken figures, lock and
 * worn state) and carries out locking and deletion on the hero's records. Prices and awaken costs
 * go through OverPet, which turns the item back into its pet, checks the pet table and hands both
 * to a rule in config::PetUtilities. Changes to the hero go through OwnedPetRecord first, so an
 * item whose pet has left the inventory changes nothing. No table is cached here: each call that
 * needs one fetches it again and falls back to zero or an empty value without it.
 */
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
    // The lookup below uses the collect id alone, so the PetOf test must come first: without it,
    // an item of another kind carrying the same number could reach a pet's record.
    if (PetOf(item) == nullptr || inventory == nullptr) return nullptr;
    return inventory->GetPetCollectData(item.collectID());
}

// The rule's answer for the pet behind the item over the pet table; the
// fallback when the item is not a pet, without the table, or after logging
// when the table lacks the pet's row.
template <class Answer, class Rule>
Answer OverPet(const IItem& item, const std::shared_ptr<const config::PetConfig>& pets, Answer fallback, Rule rule) {
    const userdata::PetCollectData* pet = PetOf(item);
    if (pet == nullptr || !pets) return fallback;
    // Answer is deduced from the fallback: passing 0 yields an int32_t, passing an empty vector
    // yields a vector. The rule runs before this returns, so callers may capture their locals by
    // reference.
    return OrLogged([&] { return rule(*pet, *pets); }, fallback);
}

}  // namespace

void PetItemLogic::LockItem(userdata::MainCharacterData& hero, const IItem& item) {
    // Without the ownership test, a stale item could put an id in the lock list that matches no
    // pet in the inventory.
    if (OwnedPetRecord(hero, item) == nullptr) return;
    hero.GetItemLockData().LockPet(item.collectID());
}

void PetItemLogic::UnLockItem(userdata::MainCharacterData& hero, const IItem& item) {
    if (OwnedPetRecord(hero, item) == nullptr) return;
    hero.GetItemLockData().UnlockPet(item.collectID());
}

bool PetItemLogic::IsLocked(userdata::MainCharacterData& hero, const IItem& item) {
    // Unlike LockItem, this asks only whether the item is a pet and then trusts the lock list; the
    // inventory is not consulted.
    return PetOf(item) != nullptr && hero.GetItemLockData().IsLockedPet(item.collectID());
}

int32_t PetItemLogic::GetMaxEnhanceLevel(const IItem& item) {
    return OverPet(item, Table<config::PetConfig>(), 0, [](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
        return config::PetUtilities::GetEquipmentEnhanceMaxLevel(pet.PetConfigId.Tier, pet.PetConfigId.Rarity, pets);
    });
}

int32_t PetItemLogic::GetEnhanceEquipmentPrice(const IItem& item, int32_t targetLevel) {
    // The price is for the caller's targetLevel. The pet's own enhanceLevel is not passed on, so
    // it plays no part in the answer here.
    return OverPet(item, Table<config::PetConfig>(), 0,
                   [targetLevel](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
                       return config::PetUtilities::GetEnhanceEquipmentPrice(pet.PetConfigId, targetLevel, pets);
                   });
}

bool PetItemLogic::IsEquipped(userdata::MainCharacterData& hero, const IItem& item) {
    return PetOf(item) != nullptr && hero.GetPetEquippedData().IsEquipped(item.collectID());
}

int32_t PetItemLogic::GetSellPrice(const IItem& item) {
    // Both sell prices differ only in the rule passed on; the levels and tables they are worked
    // out from are gathered once, in SellPriceOf.
    return SellPriceOf(item, &config::PetUtilities::GetEquipmentSellPrice);
}

int32_t PetItemLogic::GetSellPriceBeforeDivide(const IItem& item) {
    return SellPriceOf(item, &config::PetUtilities::GetEquipmentSellPriceBeforeDivide);
}

int32_t PetItemLogic::SellPriceOf(const IItem& item, SellPriceRule rule) const {
    // OverPet guards only the pet table, so the awaken table has to be checked here before the
    // lambda dereferences it.
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    if (!awaken) return 0;
    return OverPet(item, Table<config::PetConfig>(), 0, [&](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
        // Worked out inside the rule given to OverPet, so a failure in this step is also logged
        // and answered with 0.
        const int32_t awakenLevel = config::PetUtilities::GetAwakenLevel(pet, pets, *awaken);
        return rule(pet.PetConfigId, pet.enhanceLevel, awakenLevel, pets);
    });
}

std::string PetItemLogic::GetName(userdata::MainCharacterData&, const IItem& item) {
    const auto* pet = PetOf(item);
    // A null here means either no pet or no visual table, so the single test below covers both,
    // and pet can be dereferenced once it has passed.
    const auto looks = pet ? Table<config::PetVisualConfig>() : nullptr;
    if (!looks) return {};
    return av::LocalizationText::GetString(looks->GetPetVisualAvailableInfo(pet->PetConfigId.visualId).localizeName,
                                           true);
}

int32_t PetItemLogic::GetEquipmentAwakenMaterialExp(const IItem& item) {
    return OverPet(item, Table<config::PetConfig>(), 0, [](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
        return config::PetUtilities::GetEquipmentAwakenMaterialExp(pet.awakenExp, pet.PetConfigId.Rarity,
                                                                   pet.PetConfigId.Tier, pets);
    });
}

float PetItemLogic::GetAwakenLvProgress(int32_t exp, config::Rarity rarity, config::EquipmentTier tier) {
    // No item is involved: the caller supplies experience, rarity and tier, so OverPet does not
    // fit and both tables are checked by hand.
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return pets && awaken ? config::PetUtilities::GetAwakenLvProgress(exp, rarity, tier, *pets, *awaken) : 0.0f;
}

int32_t PetItemLogic::GetEquipmentAwakenSoulPricePerSlot(const IItem& item) {
    return OverPet(item, Table<config::PetConfig>(), 0, [](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
        return config::PetUtilities::GetEquipmentAwakenSoulPricePerSlot(pet.PetConfigId.Rarity, pet.PetConfigId.Tier,
                                                                        pets);
    });
}

int32_t PetItemLogic::GetEquipmentAwakenExpLevelRequire(const IItem& item) {
    return OverPet(item, Table<config::PetConfig>(), 0, [](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
        return config::PetUtilities::GetEquipmentAwakenExpLevelRequire(pet.PetConfigId.Rarity, pet.PetConfigId.Tier,
                                                                       pets);
    });
}

float PetItemLogic::GetAwakenMainStatBonus(int32_t awakenLevel) {
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return pets && awaken ? config::PetUtilities::GetAwakenMainStatBonus(awakenLevel, *pets, *awaken) : 0.0f;
}

std::vector<userdata::EquipmentStat> PetItemLogic::GetMainStatsWithEnhance(const IItem& item, int32_t enhanceLevel) {
    return OverPet(item, Table<config::PetConfig>(), std::vector<userdata::EquipmentStat>{},
                   [enhanceLevel](const userdata::PetCollectData& pet, const config::PetConfig& pets) {
                       // The level is the caller's, so stats can be asked for a level the pet has
                       // not reached; pet.enhanceLevel is ignored.
                       return config::PetUtilities::GetEquipmentMainStatWithEnhance(pet.PetConfigId, enhanceLevel, pets);
                   });
}

std::vector<userdata::EquipmentStat> PetItemLogic::GetEquipmentSubStatsRaw(const IItem& item) {
    const auto* pet = PetOf(item);
    // Needs only the pet's identity and no table, so it still answers when the pet table is
    // missing.
    return pet ? config::PetUtilities::GetEquipmentSubStatsRaw(pet->PetConfigId) : std::vector<userdata::EquipmentStat>{};
}

void PetItemLogic::DeleteItem(userdata::MainCharacterData& hero, const IItem& item) {
    // Past this line the inventory is known to exist, which is why the last step uses
    // GetInventoryData() without a test.
    if (OwnedPetRecord(hero, item) == nullptr) return;
    const int32_t collectId = item.collectID();
    // UnEquipPet takes no id and so acts on whichever pet is worn. Without the comparison,
    // deleting pet 7 while pet 3 is the companion would take pet 3 out of the slot.
    if (hero.GetPetEquippedData().IsEquipped(collectId)) hero.GetPetEquippedData().UnEquipPet();
    hero.GetItemLockData().UnlockPet(collectId);
    // Removal comes last, after the slot and the lock list have let go of the id, so neither
    // refers to a missing pet in between.
    hero.GetInventoryData()->RemovePet(collectId);
}

ComparerItemResult PetItemLogic::CompareItem(const IItem* left, const IItem* right) {
    const auto pets = Table<config::PetConfig>();
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    if (!pets || !awaken) return {};
    return OrLogged(
        [&] {
            // A null pointer and an item that is not a pet both reach the comparison as nullptr,
            // so callers may pass null for an empty side.
            return config::PetUtilities::ComparerTwoEquipment(left ? PetOf(*left) : nullptr, right ? PetOf(*right) : nullptr,
                                                      *pets, *awaken);
        },
        ComparerItemResult{});
}

std::shared_ptr<const IItem> PetItemLogic::GetItem(userdata::MainCharacterData& hero, int32_t collectId) {
    userdata::InventoryData* inventory = hero.GetInventoryData();
    const userdata::PetCollectData* pet = inventory ? inventory->GetPetCollectData(collectId) : nullptr;
    // Null for an unknown id as well as for a hero without an inventory; callers have to test the
    // result.
    return pet ? std::make_shared<PetItem>(*pet) : nullptr;
}

int32_t PetItemLogic::GetAwakenMaxLevel() {
    const auto awaken = Table<config::AwakenEquipmentConfig>();
    return awaken ? config::EquipmentTools::GetAwakenMaxLevel(*awaken) : 0;
}

}  // namespace features
