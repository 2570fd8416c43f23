/*
 * Pins down how the pet records answer when nothing is worn, with -1 standing for no pet or no
 * item. Equipment ids are kept in a map keyed by slot name, and the tests compare the whole map,
 * so an entry added as a side effect of a call shows up as well. The table tests build a new
 * record for each row, let the row act on it and then compare what it holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/enums/EquipmentEnums.h"
#include "userdata/records/CompanionRecords.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

using config::EquipmentType;

// The slot names and ids of the record, in map order.
std::vector<std::pair<std::string, int32_t>> Slots(const PetEquippedEquipmentData& worn) {
    // Walks the map directly instead of calling the getters, since a getter adds the slot it is
    // asked for and would change the result being checked.
    std::vector<std::pair<std::string, int32_t>> slots;
    for (const auto& [name, id] : worn.equippedEquipmentData) slots.emplace_back(name, id);
    return slots;
}

TEST(PetRecordsTest, ANewPetIsAMagicTierOnePetWithoutLooksOrStats) {
    const PetConfigId rolled;
    EXPECT_EQ(rolled.visualId, 0);
    EXPECT_EQ(rolled.Rarity, config::Rarity::MAGIC);
    EXPECT_EQ(rolled.Tier, config::EquipmentTier::ONE);
    EXPECT_TRUE(rolled.mainStat.empty() && rolled.shareStats.empty() && rolled.bonusStats.empty());
    EXPECT_EQ(PetEquippedData{}.GetPetCollectId(), -1);
}

TEST(PetRecordsTest, ThePetSlotHoldsOnePetAndNeverMatchesNone) {
    struct Case {
        const char* name;
        int32_t stored;  // -1: UnEquipPet
        int32_t asked;
        bool equipped;
    };
    const Case cases[] = {
        {"an empty slot does not hold -1", -1, -1, false},
        {"the stored pet", 3, 3, true},
        {"another pet", 3, 4, false},
        {"-1 beside a stored pet", 3, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetEquippedData slot;
        // Pet 9 goes in first so that each row has something to clear or overwrite: storing 3 must
        // leave 3, and taking the pet off must leave -1 instead of 9.
        slot.EquipPet(9);
        if (c.stored == -1)
            slot.UnEquipPet();
        else
            slot.EquipPet(c.stored);
        EXPECT_EQ(slot.GetPetCollectId(), c.stored);
        // In the first row the stored and asked values are both -1, so a plain equality check
        // would answer true; the expected answer is false.
        EXPECT_EQ(slot.IsEquipped(c.asked), c.equipped);
    }
}

TEST(PetRecordsTest, SlotReadsAndWritesByType) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture anything and work only on
        // the record passed in.
        void (*act)(PetEquippedEquipmentData&);
        std::vector<std::pair<std::string, int32_t>> slots;
    };
    const Case cases[] = {
        {"reading a slot never written adds it empty",
         [](PetEquippedEquipmentData& w) { EXPECT_EQ(w.GetEquipppedEquipmentCollectId(EquipmentType::RING), -1); },
         {{"RING", -1}}},
        {"a key read without a type is added empty too",
         [](PetEquippedEquipmentData& w) { EXPECT_EQ(w.GetEquipped("WING"), -1); }, {{"WING", -1}}},
        {"a pet slot type is worn",
         [](PetEquippedEquipmentData& w) { w.EquipEquipment(EquipmentType::HELMET, 5); }, {{"HELMET", 5}}},
        {"a cosmetic type is ignored",
         [](PetEquippedEquipmentData& w) { w.EquipEquipment(EquipmentType::COSMETIC_WEAPON, 5); }, {}},
        {"taking off writes -1 under any type",
         [](PetEquippedEquipmentData& w) { w.UnEquipEquipment(EquipmentType::COSMETIC_WEAPON); },
         {{"COSMETIC_WEAPON", -1}}},
        {"a raw key write keeps its key",
         [](PetEquippedEquipmentData& w) { w.Equip("WEAPON", 8); }, {{"WEAPON", 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PetEquippedEquipmentData worn;
        c.act(worn);
        EXPECT_EQ(Slots(worn), c.slots);
    }
}

TEST(PetRecordsTest, UnequipAllEmptiesTheSixSlotsInSlotOrder) {
    PetEquippedEquipmentData worn;
    worn.EquipEquipment(EquipmentType::RING, 4);
    worn.EquipEquipment(EquipmentType::WEAPON, 7);
    // Stops the test if the two ids aren't worn yet; without this the final check could pass on a
    // record that never held them.
    ASSERT_TRUE(worn.IsEquippedEquipment(4) && worn.IsEquippedEquipment(7));
    worn.UnequipAll();
    // The order counts and isn't alphabetical: a map sorted by name would put AMULET first and
    // fail although its values were all -1. Four of these slots were never worn, yet they are
    // written too.
    const std::vector<std::pair<std::string, int32_t>> emptied = {
        {"RING", -1}, {"WEAPON", -1}, {"HELMET", -1}, {"CHEST_ARMOR", -1}, {"PANT", -1}, {"AMULET", -1}};
    EXPECT_EQ(Slots(worn), emptied);
    EXPECT_FALSE(worn.IsEquippedEquipment(4) || worn.IsEquippedEquipment(7));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace userdata
