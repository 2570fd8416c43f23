/*
 * Checks the stackable items, the rune rarity steps and the skills, stats and rune slots of
 * equipment. Runes and crafting materials go through one shared table, because both must accept or
 * refuse the same changes and keep their count on a refusal. Invalid requests are reported in
 * different ways: stacks return false, skill adjusters return false and log an error, and rarity
 * steps and rune slots throw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "support/core/LogCapture.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace GAME_FILE_LOCAL {

using userdata::ConsumeRuneReason;
using userdata::CraftingMaterial;
using userdata::Rune;
using userdata::RuneRarity;
using userdata::RuneType;

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

TEST(RuneAndMaterialTest, StacksRefuseWhatWouldBreakTheirCountAndLogWhatTheyTake) {
    struct Case {
        const char* name;
        int32_t count;
        bool increase;
        int32_t number;
        bool accepted;
        int32_t after;
    };
    // A number is refused if it is negative, would push the count past the int32_t maximum or
    // would take more than is held. Zero is accepted in both directions, even on a full stack,
    // since the count doesn't move.
    const std::vector<Case> cases{
        {"add", 2, true, 3, true, 5},
        {"add a negative number", 2, true, -1, false, 2},
        {"add past the largest count", kMost, true, 1, false, kMost},
        {"add 0 to a full stack", kMost, true, 0, true, kMost},
        {"take", 5, false, 3, true, 2},
        {"take more than held", 2, false, 3, false, 2},
        {"take a negative number", 2, false, -4, false, 2},
        {"take 0", 2, false, 0, true, 2},
    };
    for (const Case& c : cases) {
        Rune rune;
        // Sets the starting count without an entry in the log, so the log counts checked below
        // come from the one change under test.
        rune.SetCount(c.count);
        CraftingMaterial material;
        material.SetQuantity(c.count);
        const bool runeAnswer = c.increase ? rune.IncreaseBy(c.number, userdata::RewardReason::CraftItem)
                                           : rune.DecreaseBy(c.number, ConsumeRuneReason::Sell);
        const bool materialAnswer = c.increase
                                        ? material.Add(c.number, userdata::RewardReason::CraftItem)
                                        : material.Consume(c.number, userdata::ConsumeCraftingMaterialReason::Sell);
        EXPECT_EQ(runeAnswer, c.accepted) << c.name;
        EXPECT_EQ(materialAnswer, c.accepted) << c.name;
        EXPECT_EQ(rune.count(), c.after) << c.name;
        EXPECT_EQ(material.quantity(), c.after) << c.name;
        const auto& log = c.increase ? rune.RuneLogData.logAdd : rune.RuneLogData.logConsume;
        EXPECT_EQ(log.Count(), c.accepted ? 1u : 0u) << c.name << ": a refusal logs nothing";
        // Taking 0 succeeds and is also noted in a list of its own. Adding 0 isn't, nor is a
        // refused take.
        EXPECT_EQ(rune.RuneLogData.buyItemButNotConsume.size(), !c.increase && c.accepted && c.number == 0 ? 1u : 0u)
            << c.name;
        EXPECT_EQ(material.CraftingMaterialLogData.buyItemButNotConsume.size(),
                  !c.increase && c.accepted && c.number == 0 ? 1u : 0u)
            << c.name;
    }
    Rune rune;
    rune.DecreaseBy(0, ConsumeRuneReason::Sell);
    rune.DecreaseBy(0, ConsumeRuneReason::Sell);
    EXPECT_EQ(rune.RuneLogData.buyItemButNotConsume, (std::vector<std::string>{"Sell"})) << "noted once";
}

TEST(RuneAndMaterialTest, ADisplayStackLogsItsCountAsTheInitialGift) {
    const Rune rune = Rune::WithInitialCount(0, 4, RuneType::TACTIC, RuneRarity::RARE);
    EXPECT_EQ(rune.count(), 4);
    // Unlike SetCount, this factory writes the starting count to the add log.
    EXPECT_EQ(*rune.RuneLogData.logAdd.Find("CharacterInit"), 4);
}

TEST(RuneAndMaterialTest, RarityStepsAndReforgeRunes) {
    using M = userdata::RuneRarityMethods;
    EXPECT_EQ(M::Higher(RuneRarity::RARE), RuneRarity::LEGENDARY);
    EXPECT_EQ(M::Higher(RuneRarity::DAMAGED), RuneRarity::COMMON);
    EXPECT_EQ(M::Lower(RuneRarity::COMMON), RuneRarity::DAMAGED);
    EXPECT_TRUE(M::IsLowest(RuneRarity::DAMAGED));
    EXPECT_TRUE(M::IsHighest(RuneRarity::LEGENDARY));
    EXPECT_EQ(M::IntValue(RuneRarity::MAGIC), 30);
    // Turns the expected error into its text so it can be compared. A call that doesn't throw
    // yields an empty text and fails the comparison; an exception of another type passes through
    // and fails the test.
    const auto message = [](auto call) {
        try {
            call();
        } catch (const core::InvalidOperationError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([] { M::Higher(RuneRarity::LEGENDARY); }),
              "Rarity 'LEGENDARY' is highest. There is no higher rarity");
    EXPECT_EQ(message([] { M::Lower(RuneRarity::DAMAGED); }), "Rarity 'DAMAGED' is lowest. There is no lower rarity");
    EXPECT_FALSE(userdata::RuneTypeExtends::IsReforgeRune(RuneType::FORGE));
    EXPECT_TRUE(userdata::RuneTypeExtends::IsReforgeRune(RuneType::REFORGE_TIER));
    EXPECT_TRUE(userdata::RuneTypeExtends::IsReforgeRune(RuneType::REFORGE_SKILL_LEVEL));
}

TEST(EquipmentConfigIdTest, SkillsAndAdjusters) {
    userdata::EquipmentConfigId weapon;
    EXPECT_FALSE(weapon.IsFirstActiveSkillReadyToUse());
    // The first skill goes into skillId and skillLevel, and later ones into activeSkills. The list
    // therefore holds one entry while the count is 2, and in the adjuster index 0 means the first
    // skill and index 1 means activeSkills[0].
    weapon.AddActiveSkill("1_1_3", 2);
    weapon.AddActiveSkill("1_1_4", 1);
    EXPECT_EQ(weapon.skillId, "1_1_3");
    ASSERT_EQ(weapon.activeSkills.size(), 1u);
    EXPECT_EQ(weapon.ActiveSkillCount(), 2);
    EXPECT_TRUE(weapon.AdjustActiveSkillLevel(1, 5));
    EXPECT_EQ(weapon.activeSkills[0].level, 5);
    EXPECT_TRUE(weapon.AdjustActiveSkillLevel(0, 4));
    EXPECT_EQ(weapon.skillLevel, 4);
    {
        test_support::LogCapture log;
        // Two active skills give the valid indexes 0 and 1, so 2 is just past the end; with no
        // passive skill added, even 0 is out of range.
        EXPECT_FALSE(weapon.AdjustActiveSkillLevel(2, 1));
        EXPECT_FALSE(weapon.AdjustPassiveSkillLevel(0, 1));
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid index of 2", "Invalid index of 0"}));
    }
    weapon.ClearAllActiveSkills();
    EXPECT_EQ(weapon.ActiveSkillCount(), 0);
    EXPECT_EQ(weapon.skillLevel, 0);

    userdata::EquipmentConfigId relic;
    // Set before the ancient skill is added, whose level is then expected to be 3.
    relic.Tier = config::EquipmentTier::THREE;
    EXPECT_EQ(relic.AncientSkillId(), -1);
    relic.SetAncientSkillId(7);
    ASSERT_EQ(relic.ancientSkills.size(), 1u);
    EXPECT_EQ(relic.ancientSkills[0].level, 3);
    // Setting another id replaces the ancient skill, so the list stays at one entry.
    relic.SetAncientSkillId(9);
    EXPECT_EQ(relic.AncientSkillId(), 9);
    EXPECT_EQ(relic.ancientSkills.size(), 1u);

    userdata::EquipmentConfigId ring;
    // Bonus stats of the same type are summed when printed: BONUS_HP 10 + 2 = 12. The main stat of
    // 12 is kept apart, or the sum would be 24. BONUS_ATK is printed first although BONUS_HP was
    // given first.
    ring.FakeData(config::EquipmentType::RING, config::EquipmentTier::TWO, config::Rarity::RARE,
                  userdata::EquipmentStat{12, config::StatType::BONUS_HP, 0},
                  {{10, config::StatType::BONUS_HP, 0}, {5, config::StatType::BONUS_ATK, 0}, {2, config::StatType::BONUS_HP, 0}});
    EXPECT_EQ(ring.ToString(),
              "Type RING, grade TWO, rarity RARE, main stats BONUS_HP 12, bonus stats [BONUS_ATK 5, BONUS_HP 12]");
}

TEST(EquipmentCollectDataTest, RuneSlotsOfAPiece) {
    userdata::EquipmentConfigId identity;
    identity.runeSlotCount = 2;
    userdata::EquipmentCollectData piece(identity, 5);
    // The piece starts with slots 0 and 1, so the added slot gets index 2, and that index is what
    // the call returns.
    EXPECT_EQ(piece.AddRuneSlot(), 2);
    piece.FindRuneSlot(0)->Equip(RuneType::OFFENSE, RuneRarity::RARE);
    // Replace also works on an empty slot, whereas Equip throws if the slot is already filled.
    piece.FindRuneSlot(2)->Replace(RuneType::OFFENSE, RuneRarity::RARE);
    EXPECT_THROW(piece.FindRuneSlot(0)->Equip(RuneType::DEFENSE, RuneRarity::RARE), core::InvalidOperationError);
    EXPECT_EQ(piece.FindRuneSlot(0)->CurrentEquippedRuneType(), RuneType::OFFENSE) << "a refused fill changes nothing";
    // Slot 1 was never filled, and asking an empty slot for its rune throws instead of returning a
    // default.
    EXPECT_THROW(piece.FindRuneSlot(1)->CurrentEquippedRuneRarity(), core::InvalidOperationError);
    EXPECT_EQ(piece.FindNotEmptyRuneSlots().size(), 2u);
    // Type and rarity must both match: slots 0 and 2 are found for RARE, none for MAGIC.
    EXPECT_EQ(piece.FindRuneSlotsContain(RuneType::OFFENSE, RuneRarity::RARE).size(), 2u);
    EXPECT_TRUE(piece.FindRuneSlotsContain(RuneType::OFFENSE, RuneRarity::MAGIC).empty());
    // Goes back to the slot count of the identity, so the added third slot is gone and the two
    // that remain are empty.
    piece.ResetRuneSlots();
    EXPECT_EQ(piece.runeSlots.size(), 2u);
    EXPECT_FALSE(piece.HasNotEmptyRuneSlot());
    EXPECT_FALSE(piece.HasOwnerName());
    piece.SetOwnerName("");
    EXPECT_FALSE(piece.HasOwnerName());
    piece.SetOwnerName("Ari");
    EXPECT_TRUE(piece.HasOwnerName());
}

}  // namespace GAME_FILE_LOCAL
