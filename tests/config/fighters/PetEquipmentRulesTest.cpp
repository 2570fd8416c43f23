/*
 * Checks which equipment a pet wears, which pet accompanies the hero, and what the game proposes
 * as stronger pieces or a stronger pet. Each test stocks the hero's inventory through the Own
 * helpers, equips pieces or pets by collect id, and then asks PetUtilities, which resolves those
 * ids against the same inventory. Being worn is therefore a matter of ids held in slots of the
 * hero or of an owned pet, not a flag set on the piece. Results are compared as collect ids, with
 * 0 standing for no pet or no hero weapon.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/PetUtilities.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using userdata::EquipmentCollectData;
using userdata::PetCollectData;

// Has a row for each equipment type that the tests below build a piece of; PANT is used only as a
// slot naming a piece that does not exist.
const char* const kEquipment = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 15}, "HELMET_10": {"maxLevel": 10}, "RING_10": {"maxLevel": 10},
                           "COSMETIC_WEAPON_10": {"maxLevel": 10}}
})";
const char* const kPets = R"({"statEnhanceConstants": {"7": {"maxLevel": 20}}})";
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30}},
  "constant": {"a": {"awakenMaxLevel": 5, "bonusMainStat": 0.1, "bonusSubStat": 0}}
})";

// Tier, rarity and the kind of main stat are fixed, so two pieces of one type differ only in id
// and attack, and attack alone decides which is stronger.
EquipmentCollectData Piece(int32_t collectId, EquipmentType type, float attack) {
    EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.EquipmentType = type;
    piece.configId.Tier = EquipmentTier::ONE;
    piece.configId.Rarity = Rarity::RARE;
    piece.configId.MainStat = {attack, StatType::BONUS_ATK, 0};
    return piece;
}

PetCollectData Pet(int32_t collectId, float attack) {
    PetCollectData pet;
    pet.collectID = collectId;
    // An attack of 0 leaves the main stat list empty, which is a different case from a main stat
    // whose value is 0.
    if (attack > 0) pet.PetConfigId.mainStat = {{attack, StatType::BONUS_ATK}};
    return pet;
}

class PetEquipmentRulesTest : public testing::Test {
protected:
    // Both records must be in place before a test body runs, because Own and the hero's slots are
    // reached through them.
    PetEquipmentRulesTest() {
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    }
    void Own(const EquipmentCollectData& piece) {
        hero.GetInventoryData()->equipmentCollectDatas.Set(std::to_string(piece.collectID), piece);
    }
    // Returns the pet held by the inventory, not the argument. Tests must equip pieces on this
    // reference, since changes to the argument would not reach the hero.
    PetCollectData& Own(const PetCollectData& pet) {
        return hero.GetInventoryData()->petCollectDatas.Set(std::to_string(pet.collectID), pet);
    }
    // Reduces the proposal to ids but keeps its order, so the tests also pin the order of the
    // slots.
    std::vector<int32_t> Proposal(const PetCollectData& pet) {
        std::vector<int32_t> ids;
        for (const EquipmentCollectData& piece :
             PetUtilities::GetListequipmentStrongerThanCurrentEquippedEquipment(pet, hero, *equipment, *awaken))
            ids.push_back(piece.collectID);
        return ids;
    }

    std::shared_ptr<EquipmentConfig> equipment = LoadTable<EquipmentConfig>(kEquipment);
    std::shared_ptr<PetConfig> pets = LoadTable<PetConfig>(kPets);
    std::shared_ptr<AwakenEquipmentConfig> awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    userdata::MainCharacterData hero;
};

TEST_F(PetEquipmentRulesTest, WhatAPetWearsIsReadInSlotOrderAndCountsAsWorn) {
    Own(Piece(1, EquipmentType::RING, 5));
    Own(Piece(2, EquipmentType::WEAPON, 5));
    Own(Piece(3, EquipmentType::HELMET, 5));
    PetCollectData& pet = Own(Pet(1, 50));
    // The ring goes on before the weapon on purpose: the expected {2, 1} then proves that the list
    // follows the slots and not the order of equipping.
    pet.petEquippedEquipmentData.EquipEquipment(EquipmentType::RING, 1);
    pet.petEquippedEquipmentData.EquipEquipment(EquipmentType::WEAPON, 2);
    // A slot naming a piece the hero no longer owns reads as empty.
    pet.petEquippedEquipmentData.EquipEquipment(EquipmentType::PANT, 99);

    std::vector<int32_t> worn;
    for (const EquipmentCollectData& piece : PetUtilities::GetListEquipmentEquipped(pet, hero)) worn.push_back(piece.collectID);
    EXPECT_EQ(worn, (std::vector<int32_t>{2, 1})) << "weapon before ring";
    EXPECT_EQ(PetUtilities::GetEquipmentEquippedInSlot(hero, pet, EquipmentType::PANT), nullptr);
    EXPECT_EQ(PetUtilities::GetEquipmentEquippedInSlot(hero, pet, EquipmentType::HELMET), nullptr);
    // Checked after the HELMET lookup above, which must answer null without leaving an empty slot
    // entry behind.
    EXPECT_FALSE(pet.petEquippedEquipmentData.equippedEquipmentData.Contains("HELMET")) << "reading creates nothing";

    // The hero wears nothing here, so pieces 1 and 2 count as worn only through the owned pet, and
    // both helpers have to look there.
    for (const auto& [id, worn] : {std::pair{1, true}, {2, true}, {3, false}}) {
        EXPECT_EQ(PetUtilities::IsEquippedEquipment(hero, id), worn) << id;
        EXPECT_EQ(EquipmentTools::IsEquippedEquipment(hero, id), worn) << "worn by anybody: " << id;
    }
    // Three pieces owned less the two the pet wears.
    EXPECT_EQ(EquipmentTools::GetNumOfEquipmentInInventory(hero), 1) << "only the helmet is free";
    pet.petEquippedEquipmentData.UnequipAll();
    EXPECT_FALSE(PetUtilities::IsEquippedEquipment(hero, 1) || PetUtilities::IsEquippedEquipment(hero, 2));
}

TEST_F(PetEquipmentRulesTest, TheCompanionIsThePetInTheSlotWhenTheHeroOwnsIt) {
    Own(Pet(4, 50));
    struct Case {
        int32_t slot;
        int32_t companion;  // 0: none
    };
    // The same hero runs through all three cases. Slot 5 comes after the valid 4, so its null
    // answer also shows that the former companion is not kept when the new id is not owned.
    for (const Case& c : {Case{-1, 0}, Case{4, 4}, Case{5, 0}}) {
        hero.GetPetEquippedData().EquipPet(c.slot);
        const PetCollectData* companion = PetUtilities::GetCurrentPetEquipped(hero);
        EXPECT_EQ(companion ? companion->collectID : 0, c.companion) << "slot " << c.slot;
    }
}

TEST_F(PetEquipmentRulesTest, TheAutoEquipProposalTakesTheStrongestFreePiecePerSlot) {
    struct Case {
        const char* name;
        std::vector<EquipmentCollectData> pieces;
        std::vector<std::pair<EquipmentType, int32_t>> petWears;
        int32_t heroWears;  // a weapon the hero wears; 0 for none
        std::vector<int32_t> proposal;
    };
    using T = EquipmentType;
    // Per slot the proposal holds one piece, and a later one wins only if strictly stronger: 20
    // replaces 10, while 10 against 10 keeps id 1. The pet's own worn piece takes part, so the
    // answer can be what it already wears. In the last case the cosmetic has the highest attack,
    // 50, yet is left out, and ids 4, 3, 1 are weapon, helmet, ring.
    const Case cases[] = {
        {"nothing free and nothing worn", {}, {}, 0, {}},
        {"the worn strongest weapon stays alone", {Piece(1, T::WEAPON, 30), Piece(2, T::WEAPON, 10)},
         {{T::WEAPON, 1}}, 0, {1}},
        {"a later stronger piece replaces an earlier one", {Piece(1, T::WEAPON, 10), Piece(2, T::WEAPON, 20)}, {}, 0,
         {2}},
        {"of two equal pieces the earlier stays", {Piece(1, T::WEAPON, 10), Piece(2, T::WEAPON, 10)}, {}, 0, {1}},
        {"what the hero wears is never proposed", {Piece(1, T::WEAPON, 90), Piece(2, T::WEAPON, 10)}, {}, 1, {2}},
        {"slots come in slot order; cosmetics are no pet slot",
         {Piece(1, T::RING, 5), Piece(2, T::COSMETIC_WEAPON, 50), Piece(3, T::HELMET, 5), Piece(4, T::WEAPON, 5)},
         {}, 0, {4, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh records for each case, or pieces and worn slots of the previous case would leak
        // into this one.
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
        for (const EquipmentCollectData& piece : c.pieces) Own(piece);
        // Written straight into the hero's slot map, whose keys are the type names.
        if (c.heroWears != 0) hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData.Set("WEAPON", c.heroWears);
        PetCollectData& pet = Own(Pet(1, 50));
        for (const auto& [type, id] : c.petWears) pet.petEquippedEquipmentData.EquipEquipment(type, id);
        EXPECT_EQ(Proposal(pet), c.proposal);
    }
}

TEST_F(PetEquipmentRulesTest, APieceAnotherPetWearsIsNeverProposed) {
    Own(Piece(1, EquipmentType::WEAPON, 90));
    Own(Piece(2, EquipmentType::WEAPON, 10));
    // Pet 2 holds the piece with attack 90, so pet 1 is offered the free one with attack 10.
    Own(Pet(2, 50)).petEquippedEquipmentData.EquipEquipment(EquipmentType::WEAPON, 1);
    const PetCollectData& pet = Own(Pet(1, 50));
    EXPECT_EQ(Proposal(pet), (std::vector<int32_t>{2}));
}

TEST_F(PetEquipmentRulesTest, TheStrongerPetWalkKeepsTheFirstOfEqualsAndSkipsTheCompanion) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, float>> pets;  // collect id, attack (0: no main stat)
        int32_t companion;
        int32_t answer;  // 0: none
    };
    // A companion of -1 means an empty slot, and then the first of the strongest pets is the
    // answer. With a companion, a pet must beat it: 60 beats 40 and is also preferred to 50, but
    // if the pet with 60 is itself the companion, nothing is left to propose.
    const Case cases[] = {
        {"no pets", {}, -1, 0},
        {"the first of two equal pets", {{1, 40}, {2, 40}}, -1, 1},
        {"the strongest is the companion", {{1, 40}, {2, 60}}, 2, 0},
        {"a stronger pet than the companion", {{1, 40}, {2, 60}, {3, 50}}, 1, 2},
        {"a pet without main stats never beats one with", {{1, 40}, {2, 0}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        for (const auto& [id, attack] : c.pets) Own(Pet(id, attack));
        // The pet slot is not part of the inventory replaced above, so it is set in each case,
        // including to -1, to drop the previous companion.
        hero.GetPetEquippedData().EquipPet(c.companion);
        const PetCollectData* stronger = PetUtilities::GetPetStrongerThanCurrentEquipped(hero, *pets, *awaken);
        EXPECT_EQ(stronger ? stronger->collectID : 0, c.answer);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
