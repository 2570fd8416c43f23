/*
 * Checks skill rows that are filled in by hand, with no table loaded: how a level picks a value,
 * when a level counts as the highest, from which hero level a row is unlocked, and how text
 * columns become enum values. It then checks that a skill id splits into three numbers and is
 * written back from them. Each test builds its own rows, so nothing is shared between them.
 */
#include "config/heroes/SkillRows.h"

#include <gtest/gtest.h>

#include "config/heroes/SkillConfigId.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using loadout::RuneType;

// Level n reads element n - 1. Level 0, a negative level and a level past the end give the base,
// so with powerRunes {1.2, 1.4} level 2 gives 1.4 and level 3 drops back to 1.0 instead of staying
// at the last element.
TEST(SkillRowsTest, ActiveRuneValuesFallBackToTheBaseOutsideTheArray) {
    CharacterActiveSkillStat row;
    row.scalePower = 1.0;
    row.powerRunes = {1.2, 1.4};
    row.cooldown = 8;
    row.arcaneRunes = {7, 6, 5};
    // Tactic runes have no base column set here, so level 0 is expected to give 0.
    row.tacticRunes = {0.1};
    struct Case {
        RuneType type;
        int level;
        double value;
    };
    for (const Case& c : {Case{RuneType::Power, 0, 1.0}, Case{RuneType::Power, 1, 1.2}, Case{RuneType::Power, 2, 1.4},
                          Case{RuneType::Power, 3, 1.0}, Case{RuneType::Power, -1, 1.0}, Case{RuneType::Arcane, 0, 8},
                          Case{RuneType::Arcane, 3, 5}, Case{RuneType::Tactic, 0, 0}, Case{RuneType::Tactic, 1, 0.1}}) {
        EXPECT_DOUBLE_EQ(row.GetValue(c.type, c.level), c.value) << static_cast<int>(c.type) << " " << c.level;
    }
    // A kind cast from 9 must not throw: it gives 0, has a highest level of 0, and does not count
    // as maxed even at level 99.
    EXPECT_EQ(row.GetValue(static_cast<RuneType>(9), 1), 0.0);
    EXPECT_TRUE(row.IsMaxRuneLevel(RuneType::Power, 2));
    EXPECT_FALSE(row.IsMaxRuneLevel(RuneType::Arcane, 2));
    EXPECT_FALSE(row.IsMaxRuneLevel(static_cast<RuneType>(9), 99));
    EXPECT_EQ(row.GetRuneMaxLevel(RuneType::Arcane), 3);
    EXPECT_EQ(row.GetRuneMaxLevel(static_cast<RuneType>(9)), 0);
}

TEST(SkillRowsTest, RuneDescriptionsAreTheKeysOfTheirKind) {
    CharacterActiveSkillStat row;
    row.powerRuneDescription = "SKILL_1_1_1001_RUNE_POWER";
    row.arcaneRuneDescription = "SKILL_1_1_1001_RUNE_ARCANE";
    row.tacticRuneDescription = "SKILL_1_1_1001_RUNE_TACTIC";
    // Without a language loaded every key answers itself.
    EXPECT_EQ(row.GetRunDescription(RuneType::Power), "SKILL_1_1_1001_RUNE_POWER");
    EXPECT_EQ(row.GetRunDescription(RuneType::Arcane), "SKILL_1_1_1001_RUNE_ARCANE");
    EXPECT_EQ(row.GetRunDescription(RuneType::Tactic), "SKILL_1_1_1001_RUNE_TACTIC");
}

TEST(SkillRowsTest, SignatureAndPassiveLevels) {
    CharacterSignatureSkillStat move;
    move.scalePower = 1.0;
    move.value = {1.05, 1.10};
    EXPECT_DOUBLE_EQ(move.GetValue(0), 1.0);
    EXPECT_DOUBLE_EQ(move.GetValue(2), 1.10);
    EXPECT_TRUE(move.IsMaxLevel(2));

    CharacterPassiveSkillStat passive;
    passive.value = {5, 10, 15};
    // A passive has no base to fall back on, so level 0 gives 0, where the signature skill above
    // gives its scalePower.
    EXPECT_DOUBLE_EQ(passive.GetValue(0), 0.0);
    EXPECT_DOUBLE_EQ(passive.GetValue(2), 10.0);
    EXPECT_FALSE(passive.IsMaxLevel(2));
    EXPECT_TRUE(passive.IsMaxLevel(3));
}

TEST(SkillRowsTest, RowsUnlockFromTheirLevelOn) {
    CharacterActiveSkillStat row;
    row.unlockLevel = 5;
    EXPECT_FALSE(row.IsUnlock(4));
    EXPECT_TRUE(row.IsUnlock(5));
    EXPECT_TRUE(row.IsUnlock(6));
}

TEST(SkillRowsTest, NamedColumnsParseByExactMemberName) {
    CharacterActiveSkillStat active;
    active.castingConditions = {"OnGround"};
    ASSERT_EQ(active.CastingConditionNames().size(), 1u);
    EXPECT_EQ(active.CastingConditionNames()[0], ConditionName::OnGround);
    // Only the case of the first letter differs, which is enough for the name to be refused.
    active.castingConditions = {"onGround"};
    EXPECT_THROW(active.CastingConditionNames(), core::FormatError);

    CharacterSignatureSkillStat move;
    move.category = "Aerial";
    EXPECT_EQ(move.GetSkillCategory(), SignatureSkillCategory::Aerial);
    move.category = "Air";
    EXPECT_THROW(move.GetSkillCategory(), core::FormatError);

    CharacterPassiveSkillStat passive;
    passive.name = "BonusSoulGain";
    EXPECT_EQ(passive.GetPassiveSkillCode(), PassiveSkillCode::BonusSoulGain);
}

TEST(SkillConfigIdTest, ParsesExactlyThreeNumbers) {
    const SkillConfigId id("2_1_1003");
    EXPECT_EQ(id.GroupId(), 2);
    EXPECT_EQ(id.SubId(), 1);
    EXPECT_EQ(id.SkillId(), 1003);
    EXPECT_TRUE(id.Equals(SkillConfigId(2, 1, 1003)));
    EXPECT_FALSE(id.Equals(SkillConfigId(2, 1, 1004)));
    // Too few parts, too many, a part that is not a number, no text, and an empty part in the
    // middle or at the front.
    for (const char* bad : {"2_1", "2_1_3_4", "2_a_3", "", "2__3", "_1_2"}) {
        EXPECT_THROW(SkillConfigId{bad}, core::FormatError) << bad;
    }
    EXPECT_EQ(SkillConfigId("02_1_1003").Id(), "2_1_1003") << "the key is written from its numbers";
    EXPECT_EQ(AncientSkillConfigId(7001).Id(), "0_0_7001");
    EXPECT_EQ(AncientSkillConfigId("0_0_7001").SkillId(), 7001);
}

}  // namespace
}  // namespace config
