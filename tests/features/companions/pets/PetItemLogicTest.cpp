/*
 * Checks what the pet item logic answers for a pet, the account changes it makes, and the rules
 * and comparer that filter and order pet lists. The fixture maps two small JSON tables into its
 * own config manager and keeps one hero, whose inventory the tests fill through Own. Listed runs a
 * rule and a power comparer over that inventory and hands back ids, so expectations are plain id
 * lists in display order. Locks and the companion have to be set before a rule is built, because
 * the bulk selling rule reads them at that moment.
 */
#include "features/companions/pets/PetItemLogic.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "features/companions/pets/PetInventoryRules.h"
#include "features/equipment/EquipmentItem.h"
#include "features/equipment/PetItem.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentCombinedType;
using config::InventoryType;
using config::Rarity;
using features::PetItem;
using userdata::PetCollectData;

// Magic pets of tier one (key 7): main stat 50 grows to 55 at +2; 250
// awaken exp is awaken level 2 of 5.
const char* const kPets = R"({
  "statEnhanceConstants": {"7": {"maxLevel": 20}, "10": {"maxLevel": 20}, "13": {"maxLevel": 20}},
  "priceBases": {"7": {"priceBase": 10}},
  "mainStatToSoulConstants": {"BONUS_ATK": {"perStatToSoulConstant": 2}},
  "sellPriceConstants": {"1": {"sellPriceConstant": 4}},
  "awakenInfos": {"7": {"expRequire": 100, "materialExp": 40, "awakenPriceConstant": 3}},
  "awakenConstant": {"a": {"bonusMainStat": 0.5, "bonusSubStat": 0.25, "awakenExpConst": 0.5, "sellPriceConstant": 2}}
})";
const char* const kAwaken = R"({"constant": {"a": {"awakenMaxLevel": 5}}})";

// Builds a record without storing it; Own does that. A mainStat of 0 leaves the main stat list
// untouched, which is how a bare pet is made. One bonus stat is set regardless, so the sub stat
// count read back later is 1.
PetCollectData Pet(int32_t collectId, float mainStat, Rarity rarity = Rarity::MAGIC, int32_t enhance = 0,
                   int32_t awakenExp = 0) {
    PetCollectData pet;
    pet.collectID = collectId;
    pet.PetConfigId.Rarity = rarity;
    pet.PetConfigId.Tier = config::EquipmentTier::ONE;
    if (mainStat > 0) pet.PetConfigId.mainStat = {{mainStat, config::StatType::BONUS_ATK}};
    pet.PetConfigId.bonusStats = {{10.0f, config::StatType::BONUS_HP}};
    pet.enhanceLevel = enhance;
    pet.awakenExp = awakenExp;
    return pet;
}

class PetItemLogicTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so configs and hero are ready to use. The
    // hero needs an inventory record here because the helpers and tests dereference
    // GetInventoryData() without a check.
    PetItemLogicTest() {
        configs->MapConfig<config::PetConfig>(kPets);
        configs->MapConfig<config::AwakenEquipmentConfig>(kAwaken);
        hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
        hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    }

    // Files the pet under its id written as text, then returns the record found in the inventory
    // rather than the argument. Ids must differ within a test, since two pets with one id would
    // share a key.
    const PetCollectData& Own(const PetCollectData& pet) {
        hero.GetInventoryData()->petCollectDatas.Set(std::to_string(pet.collectID), pet);
        return *hero.GetInventoryData()->GetPetCollectData(pet.collectID);
    }
    // The comparer is built anew on each call and held in a local, because GetPetList takes the
    // rule and the comparer as raw pointers and both must outlive that call.
    std::vector<int32_t> Listed(const userdata::IGetCollectDataRule& rule) {
        const auto comparer = std::make_shared<features::PetPowerComparer>(
            hero, configs->GetConfig<config::PetConfig>(), configs->GetConfig<config::AwakenEquipmentConfig>());
        std::vector<int32_t> ids;
        for (const auto& entry : hero.GetInventoryData()->GetPetList(&rule, comparer.get()))
            ids.push_back(entry.collectID());
        return ids;
    }

    // The callback returns no table text, so the tables used here come from the MapConfig calls in
    // the constructor. The logic below asks for configs through its own callback on demand instead
    // of keeping a table.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    features::PetItemLogic logic{[this] { return configs; }};
    userdata::MainCharacterData hero;
};

TEST_F(PetItemLogicTest, EveryOperationAnswersForAPetAndNothingForAPiece) {
    // At +2 the main stat of 50 counts as 55, and 250 awaken exp at 100 per level is two full
    // levels and half of a third. Changing either input changes the prices and exp expected below.
    const PetItem pet(Own(Pet(4, 50.0f, Rarity::MAGIC, 2, 250)));
    hero.GetPetEquippedData().EquipPet(4);
    const features::EquipmentItem piece(userdata::EquipmentCollectData{});
    // One row per read of the logic, in its slot order: the pet's answer,
    // then a piece's (which the pet logic does not know).
    struct Case {
        const char* operation;
        // Answers are widened to double so that flags, levels, prices and counts fit in one table.
        std::function<double(const features::IItem&)> answer;
        double forPet;
        double forPiece;
    };
    // The sell price follows from the row before it: 235 / 4 = 58.75, cut to 58.
    const Case cases[] = {
        {"IsLocked", [&](const features::IItem& i) { return logic.IsLocked(hero, i); }, 0, 0},
        {"GetMaxEnhanceLevel", [&](const features::IItem& i) { return logic.GetMaxEnhanceLevel(i); }, 20, 0},
        // trunc(2 × 10 + (55 − 52) × 2)
        {"GetEnhanceEquipmentPrice", [&](const features::IItem& i) { return logic.GetEnhanceEquipmentPrice(i, 2); },
         26, 0},
        {"IsEquipped", [&](const features::IItem& i) { return logic.IsEquipped(hero, i); }, 1, 0},
        // trunc(10 + 55 × 2) + the steps to +2 (14 + 26) + 30 × (2 × 100 / 40) / 2
        {"GetSellPriceBeforeDivide", [&](const features::IItem& i) { return logic.GetSellPriceBeforeDivide(i); },
         235, 0},
        {"GetSellPrice", [&](const features::IItem& i) { return logic.GetSellPrice(i); }, 58, 0},
        // 40 + trunc(250 × 0.5)
        {"GetEquipmentAwakenMaterialExp", [&](const features::IItem& i) { return logic.GetEquipmentAwakenMaterialExp(i); },
         165, 0},
        {"GetEquipmentAwakenSoulPricePerSlot",
         [&](const features::IItem& i) { return logic.GetEquipmentAwakenSoulPricePerSlot(i); }, 30, 0},
        {"GetEquipmentAwakenExpLevelRequire",
         [&](const features::IItem& i) { return logic.GetEquipmentAwakenExpLevelRequire(i); }, 100, 0},
        {"GetMainStatsWithEnhance",
         [&](const features::IItem& i) {
             // An empty list becomes -1, so that a piece without an answer can't be confused with
             // a stat whose value is 0.
             const auto stats = logic.GetMainStatsWithEnhance(i, 2);
             return stats.empty() ? -1.0 : stats[0].value;
         },
         55, -1},
        {"GetEquipmentSubStatsRaw",
         [&](const features::IItem& i) { return static_cast<double>(logic.GetEquipmentSubStatsRaw(i).size()); }, 1,
         0},
        {"CompareItem",
         [&](const features::IItem& i) { return static_cast<double>(logic.CompareItem(&i, nullptr).leftMainLines.size()); },
         1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.answer(pet), c.forPet) << c.operation;
        EXPECT_DOUBLE_EQ(c.answer(piece), c.forPiece) << c.operation << " of a piece";
    }
    // 250 / 100 gives 2.5 levels of progress. The main stat bonus at level 2 of 5 is 0.5 × 2 / 5 =
    // 0.2.
    EXPECT_FLOAT_EQ(logic.GetAwakenLvProgress(250, Rarity::MAGIC, config::EquipmentTier::ONE), 2.5f);
    EXPECT_FLOAT_EQ(logic.GetAwakenMainStatBonus(2), 0.2f);
    EXPECT_EQ(logic.GetAwakenMaxLevel(), 5);
    // Stops the test on null because the next line dereferences the item. Id 5 was never owned and
    // has to give null.
    ASSERT_NE(logic.GetItem(hero, 4), nullptr);
    EXPECT_EQ(logic.GetItem(hero, 4)->EnhanceItemType(), app::EnhanceItemType::PET);
    EXPECT_EQ(logic.GetItem(hero, 5), nullptr);
}

TEST_F(PetItemLogicTest, AccountChangesResolveTheCopyAndLeaveNoTraceOfADeletedPet) {
    const PetItem pet(Own(Pet(4, 50.0f)));
    logic.LockItem(hero, pet);
    EXPECT_TRUE(logic.IsLocked(hero, pet));
    EXPECT_TRUE(hero.GetItemLockData().listCollectId.empty()) << "the pet lock list, not the equipment one";
    // Worn before it is deleted, so that the slot's reset to -1 can be observed.
    hero.GetPetEquippedData().EquipPet(4);
    logic.DeleteItem(hero, pet);
    EXPECT_EQ(hero.GetInventoryData()->GetPetCollectData(4), nullptr);
    EXPECT_EQ(hero.GetPetEquippedData().petCollectId, -1) << "the pet slot names no missing pet";
    EXPECT_FALSE(hero.GetItemLockData().IsLockedPet(4));

    // The item object outlives its record here, so a lock written straight from the item's id
    // would leave an entry for a pet that is gone.
    logic.LockItem(hero, pet);
    EXPECT_FALSE(hero.GetItemLockData().IsLockedPet(4)) << "a pet no longer owned is not locked";
}

// Pets 4, 5 and 6 are magic like pet 1 and stay out for three different reasons, so the magic tab
// giving just {1} covers all three exclusions. The 4 handed to the rule is the pet being awakened,
// which must not be offered as its own material.
TEST_F(PetItemLogicTest, AwakenCandidatesLeaveOutLockedWornAndAwakenedPets) {
    Own(Pet(1, 30.0f, Rarity::MAGIC));
    Own(Pet(2, 60.0f, Rarity::RARE));
    Own(Pet(3, 90.0f, Rarity::LEGENDARY));
    Own(Pet(4, 20.0f, Rarity::MAGIC));  // awakened
    Own(Pet(5, 80.0f, Rarity::MAGIC));  // locked
    Own(Pet(6, 70.0f, Rarity::MAGIC));  // the companion
    hero.GetItemLockData().LockPet(5);
    hero.GetPetEquippedData().EquipPet(6);
    struct Case {
        InventoryType tab;
        std::vector<int32_t> listed;
    };
    for (const Case& c : {Case{InventoryType::PET_ALL, {3, 2, 1}}, Case{InventoryType::PET_LEGENDARY, {3}},
                          Case{InventoryType::PET_RARE, {2}}, Case{InventoryType::PET_MAGIC, {1}}}) {
        EXPECT_EQ(Listed(features::GetAwakenPetWithTypeRule(c.tab, hero, 4)), c.listed)
            << static_cast<int>(c.tab);
    }
}

// No companion is set, so strength alone decides the order: 90, 60, 50, 30 gives 3, 2, 4, 1 on
// ALL.
TEST_F(PetItemLogicTest, EachListTabKeepsItsRarityStrongestFirstAndAPieceNever) {
    Own(Pet(1, 30.0f, Rarity::MAGIC));
    Own(Pet(2, 60.0f, Rarity::RARE));
    Own(Pet(3, 90.0f, Rarity::LEGENDARY));
    Own(Pet(4, 50.0f, Rarity::MAGIC));
    using features::PetListTabType;
    struct Case {
        PetListTabType tab;
        std::vector<int32_t> listed;
    };
    // ULTIMATE is empty because no such pet is owned. The cast value 5 is none of the tabs named
    // in the table and must match nothing instead of falling back to ALL.
    const Case cases[] = {{PetListTabType::ALL, {3, 2, 4, 1}}, {PetListTabType::ULTIMATE, {}},
                          {PetListTabType::LEGENDARY, {3}},    {PetListTabType::MAGIC, {4, 1}},
                          {PetListTabType::RARE, {2}},         {static_cast<PetListTabType>(5), {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Listed(features::GetPetRule(c.tab)), c.listed) << static_cast<int>(c.tab);
    // ALL lifts the rarity filter but not the check on the kind of record, so equipment data is
    // still refused.
    userdata::EquipmentCollectData piece;
    EXPECT_FALSE(features::GetPetRule(PetListTabType::ALL).IsSuitableConditions(userdata::ICollectData(piece)));
}

TEST_F(PetItemLogicTest, BulkSellingOffersUnlockedPetsOfATickedRarityOnlyWithPetTicked) {
    Own(Pet(1, 30.0f, Rarity::MAGIC));
    Own(Pet(2, 60.0f, Rarity::RARE));
    Own(Pet(3, 40.0f, Rarity::MAGIC));  // locked
    Own(Pet(4, 50.0f, Rarity::MAGIC));  // the companion
    hero.GetItemLockData().LockPet(3);
    hero.GetPetEquippedData().EquipPet(4);
    struct Case {
        const char* name;
        std::vector<EquipmentCombinedType> categories;
        std::vector<Rarity> rarities;
        std::vector<int32_t> listed;
    };
    // The weapon category next to PET changes nothing, and the order of the ticked rarities
    // doesn't either: {RARE, MAGIC} lists 2 before 1 because 60 beats 30. An empty rarity list
    // means no pets, not all of them.
    const Case cases[] = {
        {"pets and magic", {EquipmentCombinedType::WEAPON, EquipmentCombinedType::PET}, {Rarity::MAGIC}, {1}},
        {"pets, magic and rare", {EquipmentCombinedType::PET}, {Rarity::RARE, Rarity::MAGIC}, {2, 1}},
        {"no pets ticked", {EquipmentCombinedType::WEAPON}, {Rarity::RARE, Rarity::MAGIC}, {}},
        {"no rarity ticked", {EquipmentCombinedType::PET}, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(features::GetAllPetCanSellRule(c.categories, c.rarities, hero)), c.listed) << c.name;

    // The locks and the companion are read when the rule is made.
    const features::GetAllPetCanSellRule rule({EquipmentCombinedType::PET}, {Rarity::MAGIC}, hero);
    // Pet 3 has 40 against pet 1's 30, so a rule that looked at the locks again would now list 3
    // ahead of 1. A fresh rule is needed to pick up a changed lock.
    hero.GetItemLockData().UnlockPet(3);
    EXPECT_EQ(Listed(rule), (std::vector<int32_t>{1}));
}

// Ids are out of step with strength, so plain id order can't pass. Pet 4 leads with the weakest
// main stat of 10 because it is the companion, and pet 5 beats pet 1 from the same base of 30 only
// through its enhancement, 33 against 30.
TEST_F(PetItemLogicTest, TheCompanionLeadsThenTheStrongestWithBarePetsLast) {
    Own(Pet(1, 30.0f));
    Own(Pet(2, 0.0f));  // no main stat
    Own(Pet(3, 90.0f));
    Own(Pet(4, 10.0f));
    Own(Pet(5, 30.0f, Rarity::MAGIC, 2));  // 33 at +2
    hero.GetPetEquippedData().EquipPet(4);
    const userdata::DefaultGetCollectDataRule everyPet;
    EXPECT_EQ(Listed(everyPet), (std::vector<int32_t>{4, 3, 5, 1, 2}));
}

}  // namespace GAME_FILE_LOCAL
