/*
 * Checks what a hero's worn equipment does to its power and to the stats shown for an auto-equip
 * proposal. Hero() builds the records and TableProgress supplies a fighter with known base stats,
 * so the expected numbers can be worked out by hand. Lookups go from a slot's collect id to the
 * inventory piece with that id, and ids without a piece are skipped. A proposal works out its
 * stats when it is constructed and writes to the hero only on Equip().
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/fighters/FighterFixture.h"
#include "config/fighters/HeroData.h"
#include "features/equipment/EquipItemLogic.h"
#include "features/equipment/HeroFighterTables.h"
#include "features/equipment/HeroWornEquipment.h"
#include "features/equipment/UserDataUtils.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using equipment_test::TableProgress;

// A hero of group 1 whose inventory holds an amulet of 400 health (3) and a
// ring of 21 attack (5); `worn` names the slots it wears.
userdata::MainCharacterData Hero(const std::vector<std::pair<std::string, int32_t>>& worn) {
    userdata::MainCharacterData hero;
    hero.groupId = 1;
    hero.subId = 1;
    auto inventory = std::make_unique<userdata::InventoryData>();
    auto amulet = fighter_test::Piece(config::EquipmentType::AMULET, config::StatType::BONUS_HP, 400);
    // The id inside the piece and the key it is stored under have to agree, since slots refer to a
    // piece by this number.
    amulet.collectID = 3;
    inventory->equipmentCollectDatas.Set("3", amulet);
    auto ring = fighter_test::Piece(config::EquipmentType::RING, config::StatType::BONUS_ATK, 21);
    ring.collectID = 5;
    inventory->equipmentCollectDatas.Set("5", ring);
    hero.SetInventoryData(std::move(inventory));
    auto slots = std::make_unique<userdata::CharacterEquippedEquipmentData>();
    // Slots are set in the order given, which the slot order test below relies on. An id of -1
    // marks an empty slot.
    for (const auto& [slot, collectId] : worn) slots->equippedEquipmentData.Set(slot, collectId);
    hero.SetEquipEquipmentData(std::move(slots));
    return hero;
}

TEST(UserDataUtils, TheTotalPowerCountsThePiecesTheHeroWearsAtItsLevel) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> worn;
        int32_t power;
    };
    // sqrt(attack x (health + 0.1 x defence)).
    const std::vector<Case> cases{
        {"nothing worn", {}, 317},
        {"empty slots", {{"AMULET", -1}, {"RING", -1}}, 317},
        {"the amulet", {{"AMULET", 3}}, 374},
        {"the amulet and the ring", {{"AMULET", 3}, {"RING", 5}}, 412},
        {"a slot naming a piece the inventory lacks", {{"AMULET", 9}}, 317},
    };
    TableProgress progress;
    for (const Case& c : cases) {
        test_support::LogCapture log;
        userdata::MainCharacterData hero = Hero(c.worn);
        EXPECT_EQ(app::UserDataUtils::GetCharacterTotalPower(hero, progress), c.power) << c.name;
        // A slot that names an absent piece counts for nothing and must not log an error either.
        EXPECT_TRUE(log.Errors().empty()) << c.name << ": " << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
}

TEST(UserDataUtils, AHeroWhoseStatsCannotBeMadeHasPowerNoughtAndSaysWhy) {
    struct Case {
        const char* name;
        int32_t level;
        bool makes;
        const char* error;
    };
    // The first case gets no fighter at all. The second gets one at level 99, for which the tables
    // have no row, as they only hold level 10. Both end in power 0 but with different errors.
    const Case cases[] = {
        {"no fighter data", 10, false, "No fighter data for hero group 1: its power is 0"},
        {"no rows at its level", 99, true, "The power of hero group 1 cannot be made"},
    };
    for (const Case& c : cases) {
        TableProgress progress;
        progress.level = c.level;
        progress.makes = c.makes;
        userdata::MainCharacterData hero = Hero({{"AMULET", 3}});
        test_support::LogCapture log;
        EXPECT_EQ(app::UserDataUtils::GetCharacterTotalPower(hero, progress), 0) << c.name;
        EXPECT_TRUE(log.HasError(c.error)) << c.name;
    }
}

TEST(HeroWornEquipment, EveryFilledSlotWhosePieceTheInventoryHoldsInSlotOrder) {
    // The weapon slot is empty and the inventory has no piece 7, so both are left out. The ring
    // comes before the amulet although its id is higher, because slot order decides.
    userdata::MainCharacterData hero = Hero({{"RING", 5}, {"WEAPON", -1}, {"ANCIENT-0", 7}, {"AMULET", 3}});
    std::vector<int32_t> ids;
    for (const auto& piece : features::HeroWornEquipment::Of(hero)) ids.push_back(piece.collectID);
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 3}));

    userdata::MainCharacterData bare;
    EXPECT_TRUE(features::HeroWornEquipment::Of(bare).empty()) << "a hero without the records wears nothing";
}

TEST(AutoEquipEquipmentToCharacterParameter, StatsBeforeWithWhatIsWornAfterWithTheProposalAndItsPet) {
    TableProgress progress;
    userdata::MainCharacterData hero = Hero({{"RING", 5}});
    const userdata::EquipmentCollectData amulet = *hero.GetInventoryData()->GetEquipmentCollectData(3);
    userdata::PetCollectData pet;
    pet.collectID = 6;
    int32_t petAskedFor = -1;
    // Records which pet was asked for and returns no battle data, so the pet adds nothing to the
    // stats checked below.
    const auto petBattleData = [&](userdata::MainCharacterData&, const userdata::PetCollectData& asked) {
        petAskedFor = asked.collectID;
        return std::unique_ptr<config::PetData>();
    };
    const features::AutoEquipEquipmentToCharacterParameter proposal(hero, {amulet}, {}, pet, progress, petBattleData);
    ASSERT_NE(proposal.EntityAbilitiesBefore(), nullptr);
    ASSERT_NE(proposal.EntityAbilitiesAfter(), nullptr);
    // Before is 100 + 21 from the worn ring. After has only the proposed amulet: attack falls back
    // to 100 and health becomes 1000 + 400.
    EXPECT_DOUBLE_EQ(proposal.EntityAbilitiesBefore()->FinalAttack(), 121) << "with the worn ring";
    EXPECT_DOUBLE_EQ(proposal.EntityAbilitiesAfter()->FinalAttack(), 100) << "the proposal replaces the list";
    EXPECT_DOUBLE_EQ(proposal.EntityAbilitiesAfter()->FinalHp(), 1400);
    EXPECT_EQ(petAskedFor, 6);
    EXPECT_EQ(hero.GetPetEquippedData().petCollectId, -1) << "nothing is worn before Equip";

    progress.level = 99;  // no rows at that level
    test_support::LogCapture log;
    // Stats that cannot be made leave both sides null and log an error, so whoever shows a
    // proposal has to check for null.
    const features::AutoEquipEquipmentToCharacterParameter broken(hero, {amulet}, {}, std::nullopt, progress, {});
    EXPECT_EQ(broken.EntityAbilitiesBefore(), nullptr);
    EXPECT_EQ(broken.EntityAbilitiesAfter(), nullptr);
    EXPECT_TRUE(log.HasError("The auto-equip stats of hero group 1 cannot be made"));
}

TEST(AutoEquipEquipmentToCharacterParameter, EquipFillsDefaultSlotsThenOnlyTheEmptyRelicSlots) {
    TableProgress progress;
    // Equip() writes slots and needs no stats, so it has to work even when no fighter can be made.
    progress.makes = false;
    // One relic slot is filled and the amulet slot holds another piece, so the test can tell
    // replacing from filling. Three relics are offered for the single free relic slot.
    userdata::MainCharacterData hero = Hero({{"ANCIENT-0", 9}, {"AMULET", 4}});
    std::vector<userdata::EquipmentCollectData> relics;
    for (const int32_t id : {10, 11, 12}) {
        userdata::EquipmentCollectData relic;
        relic.collectID = id;
        relic.configId.EquipmentType = config::EquipmentType::ANCIENT;
        relics.push_back(relic);
    }
    userdata::PetCollectData pet;
    pet.collectID = 6;
    features::AutoEquipEquipmentToCharacterParameter proposal(
        hero, {*hero.GetInventoryData()->GetEquipmentCollectData(3), *hero.GetInventoryData()->GetEquipmentCollectData(5)},
        relics, pet, progress, {});
    proposal.Equip();

    const auto& slots = hero.GetCharacterEquippedEquipmentData()->equippedEquipmentData;
    EXPECT_EQ(*slots.Find("AMULET"), 3) << "replaces what was worn";
    EXPECT_EQ(*slots.Find("RING"), 5);
    EXPECT_EQ(*slots.Find("ANCIENT-0"), 9) << "a filled relic slot keeps its relic";
    EXPECT_EQ(*slots.Find("ANCIENT-1"), 10) << "the one empty relic slot takes the first relic only";
    // Relics 11 and 12 found no free slot, and must not turn up in any other.
    for (const auto& [slot, worn] : slots) EXPECT_TRUE(worn != 11 && worn != 12) << slot;
    EXPECT_EQ(hero.GetPetEquippedData().petCollectId, 6);
}

}  // namespace GAME_FILE_LOCAL
