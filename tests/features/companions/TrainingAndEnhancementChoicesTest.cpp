/*
 * Checks three stores of choices directly, with no screen: the bench of training runes, the list
 * of relics fed to an enhancement, and the status kept for each soul link group. The bench needs a
 * selected hero with an inventory and a chosen mastery, so its tests share a fixture that
 * registers an account first. The other two are built on the spot and depend on no service. The
 * tests mostly probe limits: owned counts, duplicates, removal of what is not there, and reads
 * without a record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Service.h"
#include "features/companions/AncientEnhanceMaterialData.h"
#include "features/companions/SoulLinkDataManager.h"
#include "features/companions/TrainMasteryDataManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using features::TrainMasteryDataManager;
using userdata::RuneRarity;
using userdata::RuneType;

// The current hero owns three rare and one magic offense rune, and the
// mastery chosen is trained with offense runes.
class TrainingBench : public testing::Test {
protected:
    // The bench is limited by the selected hero's runes, so the account, the hero and the
    // selection come before the mastery. The hero is selected by the id of the reference
    // AddCharacter returns, since the unique pointer has been moved away by then.
    void SetUp() override {
        auto account = std::make_shared<userdata::UserData>();
        account->InitData();
        auto hero = std::make_unique<userdata::MainCharacterData>();
        hero->groupId = 1;
        hero->subId = 1;
        auto inventory = std::make_unique<userdata::InventoryData>();
        // The rare offense runes lie in two stacks, 2 and 1, so a limit of 3 shows that stacks are
        // added up. The five defense runes make sure that a refusal of that type is not for want
        // of runes.
        inventory->runes.push_back(RuneOf(RuneType::OFFENSE, RuneRarity::RARE, 2));
        inventory->runes.push_back(RuneOf(RuneType::OFFENSE, RuneRarity::RARE, 1));
        inventory->runes.push_back(RuneOf(RuneType::OFFENSE, RuneRarity::MAGIC, 1));
        inventory->runes.push_back(RuneOf(RuneType::DEFENSE, RuneRarity::RARE, 5));
        hero->SetInventoryData(std::move(inventory));
        userdata::MainCharacterData& added = account->AddCharacter(std::move(hero));
        account->SetSelectCharacter(added.id);
        core::Service::Unset<userdata::UserData>();
        core::Service::Set<userdata::UserData>(account);
        auto mastery = std::make_shared<config::MasteryInfo>();
        mastery->runeTypeRequireToLevelUp = "OFFENSE";
        bench.SelectMastery(mastery);
    }
    void TearDown() override { core::Service::Unset<userdata::UserData>(); }

    static userdata::Rune RuneOf(RuneType type, RuneRarity rarity, int32_t count) {
        userdata::Rune rune;
        rune.type = type;
        rune.rarity = rarity;
        rune.SetCount(count);
        return rune;
    }

    TrainMasteryDataManager bench;
};

TEST_F(TrainingBench, TakesRunesOfTheMasterysTypeUpToWhatTheHeroOwns) {
    // Five are asked for and three are owned, so the last two calls must leave the count alone.
    for (int i = 0; i < 5; ++i) bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::MAGIC);
    bench.AddMaterial(RuneType::DEFENSE, RuneRarity::RARE);
    EXPECT_EQ(bench.MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::RARE), 3);
    EXPECT_EQ(bench.MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::MAGIC), 1);
    // Asked for another type, the bench holds none.
    EXPECT_EQ(bench.MaterialCountOfRarity(RuneType::DEFENSE, RuneRarity::RARE), 0);
    // There is one entry for each rarity, not for each rune: three rare and one magic give two.
    const auto entries = bench.GetMaterialDatas();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].runeRarity, RuneRarity::RARE);
    EXPECT_EQ(entries[1].runeRarity, RuneRarity::MAGIC);
}

TEST_F(TrainingBench, ARuneTheHeroDoesNotOwnLeavesNoEntryToRead) {
    // The type fits the mastery, so only the missing ownership can refuse this rune.
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::LEGENDARY);
    EXPECT_TRUE(bench.GetMaterialDatas().empty());
    EXPECT_EQ(bench.MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::LEGENDARY), 0);
}

TEST_F(TrainingBench, RemovingTheLastRuneOfARarityDropsItsEntry) {
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    bench.RemoveMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    EXPECT_EQ(bench.MaterialCountOfRarity(RuneType::OFFENSE, RuneRarity::RARE), 1);
    bench.RemoveMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    // At a count of zero the entry is gone, rather than kept with nothing in it.
    EXPECT_FALSE(bench.GetMaterialData(RuneRarity::RARE).has_value());
    // Nothing to take off: nothing changes.
    bench.RemoveMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    EXPECT_TRUE(bench.GetMaterialDatas().empty());
}

TEST_F(TrainingBench, ChoosingAMasteryOrALoginEmptiesTheBench) {
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    // Choosing the very same mastery again still empties the bench.
    bench.SelectMastery(bench.GetMasteryInfo());
    EXPECT_TRUE(bench.GetMaterialDatas().empty());
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    bench.Reset();
    EXPECT_EQ(bench.GetMasteryInfo(), nullptr);
    EXPECT_TRUE(bench.GetMaterialDatas().empty());
    // Without a mastery no rune goes on the bench.
    bench.AddMaterial(RuneType::OFFENSE, RuneRarity::RARE);
    EXPECT_TRUE(bench.GetMaterialDatas().empty());
}

TEST(AncientEnhanceMaterialData, APieceIsChosenOnceAndTheChoiceIsFullAtTwenty) {
    features::AncientEnhanceMaterialData choice;
    userdata::EquipmentCollectData piece;
    piece.collectID = 4;
    choice.AddMaterial(piece);
    // Pieces are told apart by collectID, so the second call with 4 adds nothing.
    choice.AddMaterial(piece);
    EXPECT_EQ(choice.MaterialCount(), 1u);
    EXPECT_TRUE(choice.IsMaterial(piece));
    const auto taken = choice.GetMaterials();
    choice.RemoveMaterial(piece);
    EXPECT_FALSE(choice.IsMaterial(piece));
    // The copy taken before is not touched.
    EXPECT_EQ(taken.size(), 1u);
    // The list is empty again here, so ids 10 to 29 fill it with exactly twenty.
    for (int32_t id = 10; id < 30; ++id) {
        piece.collectID = id;
        choice.AddMaterial(piece);
    }
    EXPECT_TRUE(choice.IsMaxMaterialCount());
    choice.SetMainAncient(piece);
    // Clear drops the materials but keeps the main relic.
    choice.Clear();
    EXPECT_EQ(choice.MaterialCount(), 0u);
    EXPECT_TRUE(choice.GetMainAncient().has_value());
}

TEST(SoulLinkDataManager, AGroupWithoutARecordReadsAsUnknownWithoutBeingStored) {
    features::SoulLinkDataManager soulLink;
    EXPECT_EQ(soulLink.GetCharacterStatus(2).power, -1);
    EXPECT_EQ(soulLink.GetCharacterStatus(2).level, -1);
    soulLink.UpdateCharacterStatus(2, {1500, 12});
    // A second update replaces the first: power reads 1600, not a sum.
    soulLink.UpdateCharacterStatus(2, {1600, 13});
    EXPECT_EQ(soulLink.GetCharacterStatus(2).power, 1600);
    EXPECT_EQ(soulLink.GetCharacterStatus(2).level, 13);
    // Moving to Mount first makes the return to Daz visible.
    soulLink.SetCurrentCharacter(features::SoulLinkDataManager::CharacterCode::Mount);
    soulLink.ResetCurrentCharacter();
    EXPECT_EQ(soulLink.GetCurrentCharacter(), features::SoulLinkDataManager::CharacterCode::Daz);
}

}  // namespace GAME_FILE_LOCAL
