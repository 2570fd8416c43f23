/*
 * Puts pieces and pets on and takes them off through the equip logic classes, then reads the
 * result from the hero or pet they were given. Piece, Wearing and SlotsOf turn short lists of slot
 * and collect id into game data and back, so a case reads as a state before and after. Each logic
 * object is made for one action and changes its target in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentType;
using config::SlotType;
using Slots = std::vector<std::pair<std::string, int32_t>>;

// Sets only the collect id and the type; the rest of the piece keeps its defaults.
std::shared_ptr<const features::IItem> Piece(int32_t collectId, EquipmentType type) {
    userdata::EquipmentCollectData piece;
    piece.collectID = collectId;
    piece.configId.EquipmentType = type;
    return std::make_shared<features::EquipmentItem>(piece);
}

// Gives the hero a worn record even when the list is empty, unlike a plain MainCharacterData,
// which starts with none.
userdata::MainCharacterData Wearing(const Slots& worn) {
    userdata::MainCharacterData hero;
    auto slots = std::make_unique<userdata::CharacterEquippedEquipmentData>();
    for (const auto& [slot, collectId] : worn) slots->equippedEquipmentData.Set(slot, collectId);
    hero.SetEquipEquipmentData(std::move(slots));
    return hero;
}

// Keeps the record's own order, so comparisons cover the order of slots too. It needs a hero that
// has a worn record, because the pointer is used unchecked.
Slots SlotsOf(userdata::MainCharacterData& hero) {
    Slots slots;
    for (const auto& [key, collectId] : hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData)
        slots.emplace_back(key, collectId);
    return slots;
}

TEST(CharacterEquipmentLogic, EquipReplacesTheSlotAndUnEquipEmptiesOnlyTheSlotHoldingThePiece) {
    struct Case {
        const char* name;
        Slots before;
        bool equip;
        int32_t collectId;
        EquipmentType type;
        SlotType slot;
        Slots after;
    };
    // An emptied slot stays in the record with -1 instead of disappearing. Relic slots carry a
    // zero-based suffix, so SLOT_2 becomes "ANCIENT-1", while a weapon's key has none.
    const Case cases[] = {
        {"a weapon over a worn one, which stays unworn", {{"WEAPON", 1}}, true, 2, EquipmentType::WEAPON,
         SlotType::DEFAULT, {{"WEAPON", 2}}},
        {"a relic into the second relic slot", {}, true, 3, EquipmentType::ANCIENT, SlotType::SLOT_2,
         {{"ANCIENT-1", 3}}},
        {"the weapon taken off", {{"WEAPON", 1}, {"RING", 4}}, false, 1, EquipmentType::WEAPON, SlotType::DEFAULT,
         {{"WEAPON", -1}, {"RING", 4}}},
        {"a relic out of the second slot only", {{"ANCIENT-0", 5}, {"ANCIENT-1", 6}}, false, 6,
         EquipmentType::ANCIENT, SlotType::DEFAULT, {{"ANCIENT-0", 5}, {"ANCIENT-1", -1}}},
        {"a piece not worn changes nothing", {{"WEAPON", 1}}, false, 2, EquipmentType::WEAPON, SlotType::DEFAULT,
         {{"WEAPON", 1}}},
    };
    for (const Case& c : cases) {
        userdata::MainCharacterData hero = Wearing(c.before);
        if (c.equip) {
            features::CharacterEquipEquipmentLogic(Piece(c.collectId, c.type), hero, c.slot).Equip();
        } else {
            // Takes no slot, so the DEFAULT in these rows is unused. The piece is found by its
            // collect id: relic 6 empties "ANCIENT-1", and relic 5 in "ANCIENT-0" stays.
            features::CharacterUnEquipEquipmentLogic(Piece(c.collectId, c.type), hero).UnEquip();
        }
        EXPECT_EQ(SlotsOf(hero), c.after) << c.name;
    }
}

TEST(CharacterEquipmentLogic, AHeroWithoutAWornRecordGetsOneToWearAndAPetItemIsNoPieceToTakeOff) {
    // A new hero's account saves no worn record until something is worn.
    userdata::MainCharacterData bare;
    // Has to come before the equip below, which creates the record; afterwards the null check
    // could no longer show that taking off creates nothing.
    features::CharacterUnEquipEquipmentLogic(Piece(1, EquipmentType::WEAPON), bare).UnEquip();
    EXPECT_EQ(bare.GetCharacterEquippedEquipmentData(), nullptr) << "taking off makes no record";
    features::CharacterEquipEquipmentLogic(Piece(1, EquipmentType::WEAPON), bare).Equip();
    ASSERT_NE(bare.GetCharacterEquippedEquipmentData(), nullptr);
    EXPECT_EQ(bare.GetCharacterEquippedEquipmentData()->GetEquipppedEquipmentCollectId(EquipmentType::WEAPON,
                                                                                       SlotType::DEFAULT),
              1);

    userdata::MainCharacterData hero = Wearing({{"WEAPON", 1}});
    const auto pet = std::make_shared<features::PetItem>(userdata::PetCollectData{});
    features::CharacterUnEquipEquipmentLogic(pet, hero).UnEquip();
    EXPECT_EQ(SlotsOf(hero), (Slots{{"WEAPON", 1}})) << "a pet is no piece to take off";
}

TEST(PetLogics, ThePetBecomesTheCompanionAndWearsOnlyItsKinds) {
    userdata::MainCharacterData hero;
    userdata::PetCollectData pet;
    pet.collectID = 9;
    const auto petItem = std::make_shared<features::PetItem>(pet);
    features::CharacterEquipPetLogic(petItem, hero).Equip();
    EXPECT_EQ(hero.GetPetEquippedData().petCollectId, 9);
    features::CharacterUnEquipPetLogic(petItem, hero).UnEquip();
    // As with worn slots, -1 stands for no companion.
    EXPECT_EQ(hero.GetPetEquippedData().petCollectId, -1);

    features::PetEquipEquipmentLogic(Piece(3, EquipmentType::RING), pet).Equip();
    // The wing is turned down without any result to check, so the only sign is that id 4 is
    // missing from the pet's record.
    features::PetEquipEquipmentLogic(Piece(4, EquipmentType::COSMETIC_WING), pet).Equip();
    EXPECT_TRUE(pet.petEquippedEquipmentData.IsEquippedEquipment(3));
    EXPECT_FALSE(pet.petEquippedEquipmentData.IsEquippedEquipment(4)) << "a pet wears no wing";
    // Ring 3 was seen on the pet above, so its absence now comes from this call.
    features::PetUnEquipEquipmentLogic(Piece(3, EquipmentType::RING), pet).UnEquip();
    EXPECT_FALSE(pet.petEquippedEquipmentData.IsEquippedEquipment(3));
}

}  // namespace GAME_FILE_LOCAL
