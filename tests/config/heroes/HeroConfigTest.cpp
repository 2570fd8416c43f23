/*
 * Loads HeroConfig from one shared JSON text and checks how it answers for level rows, experience
 * curves, stat caps, moves and the active, signature and passive skill rows. Sub id 2 matters
 * throughout: depending on the query and the group, a second form reads the first form's rows, its
 * own, or none. Missing data is answered by null or an empty list, sometimes with a logged error,
 * or by a ConfigDataError whose message is compared exactly. The tests pin which query answers in
 * which way, since callers have to handle each differently.
 */
#include "config/heroes/HeroConfig.h"

#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/registry/ConfigDataError.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Several rows are here to trip a wrong lookup: 3_1_10 appears in two level tables with different
// HP, "attack1" differs from "Attack1" only in case, and rows are listed against their order. Hero
// 4_1 has one signature row and nothing else among the skills. Adding a skill row for 1_1 changes
// the count of 12 expected further down.
constexpr const char* kHeroes = R"({
    "level_1_1": {
        "1_1_2": {"level": 2, "id": 1, "groupId": 1, "HP": 1120, "expNeededToReachLevel": 205},
        "1_1_1": {"level": 1, "id": 1, "groupId": 1, "HP": 1000}},
    "level_2_1": {
        "2_2_10": {"level": 10, "id": 2, "groupId": 2, "HP": 22},
        "2_1_1": {"level": 1, "id": 1, "groupId": 2, "HP": 21},
        "3_1_10": {"level": 10, "id": 1, "groupId": 3, "HP": 999}},
    "level_3_1": {"3_1_10": {"level": 10, "id": 1, "groupId": 3, "HP": 310}},
    "level_4_1": {"4_1_1": {"level": 1, "id": 1, "groupId": 4, "HP": 41}},
    "oldExp": {"a": {"level": 3, "id": 2, "groupId": 2}, "b": {"level": 1, "id": 2, "groupId": 2}},
    "statsCaps": {"3_1": {"groupId": 3, "subId": 1, "critRate": 0.4}},
    "characterActiveSkillStats": {
        "1_1_1002": {"groupId": 1, "subId": 1, "skillId": 1002, "order": 2},
        "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1}},
    "signatureSkillStats": {
        "1_1_2": {"groupId": 1, "subId": 1, "skillId": 2, "name": "Attack2", "order": 2},
        "1_1_1": {"groupId": 1, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1},
        "1_1_5": {"groupId": 1, "subId": 1, "skillId": 5, "name": "attack1", "order": 5},
        "1_1_10": {"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "order": 10},
        "1_1_11": {"groupId": 1, "subId": 1, "skillId": 11, "name": "DashAttack", "order": 11},
        "1_1_20": {"groupId": 1, "subId": 1, "skillId": 20, "name": "Jump", "order": 20},
        "1_1_31": {"groupId": 1, "subId": 1, "skillId": 31, "name": "JumpAttack2", "order": 31},
        "1_1_30": {"groupId": 1, "subId": 1, "skillId": 30, "name": "JumpAttack1", "order": 30},
        "4_1_1": {"groupId": 4, "subId": 1, "skillId": 1, "name": "Attack1"}},
    "passiveSkillStats": {
        "1_1_2005": {"groupId": 1, "subId": 1, "skillId": 2005, "name": "IncreaseDef", "order": 5},
        "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "name": "IncreaseAttack", "order": 1},
        "3_2_2001": {"groupId": 3, "subId": 2, "skillId": 2001, "name": "IncreaseAttack", "order": 1},
        "3_1_2002": {"groupId": 3, "subId": 1, "skillId": 2002, "name": "IncreaseCritRate", "order": 1}}})";

// Group 3 has no 3_2 rows, so asking for 3_2_10 is answered with 3_1_10 and its HP of 310. Group 2
// gets no such substitution: 2_2_10 is found as its own row, with HP 22.
TEST(HeroConfigTest, LevelRowsSubstituteOnlyGroupThreesSecondForm) {
    test_support::LogCapture log;
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    struct Case {
        int group, sub, level;
        double hp;
    };
    for (const Case& c : {Case{3, 2, 10, 310}, Case{3, 1, 10, 310}, Case{2, 2, 10, 22}, Case{1, 1, 2, 1120}}) {
        const auto* row = heroes->FindHeroBasicStats(c.group, c.sub, c.level);
        ASSERT_NE(row, nullptr) << c.group << "_" << c.sub << "_" << c.level;
        EXPECT_EQ(row->HP, c.hp) << "level_3_1 answers before level_2_1";
    }
    // Hero 2_1 has a row at level 1 only. A missing level gives null and an error, not the nearest
    // level.
    EXPECT_EQ(heroes->FindHeroBasicStats(2, 1, 60), nullptr);
    EXPECT_TRUE(log.HasError("Not found stats Hero: 2_1_60"));

    StatsCap cap;
    // The cap comes back through the last argument and the result tells whether one was found. 3_2
    // receives the cap of 3_1, while 2_2 has none to fall back on.
    EXPECT_TRUE(heroes->FindStatsCap(3, 2, cap));
    EXPECT_DOUBLE_EQ(cap.critRate, 0.4);
    EXPECT_FALSE(heroes->FindStatsCap(2, 2, cap));
}

// Rows of 1_1 stand in the text with level 2 first, so the curve must be sorted by level to start
// at 1. The returned pointers refer to the table's rows, and null means that the hero has no
// curve.
TEST(HeroConfigTest, ExperienceCurvesAreSortedAndSharedBySecondForms) {
    test_support::LogCapture log;
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    const auto* curve = heroes->GetListUserExp(1, 1);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->size(), 2u);
    EXPECT_EQ((*curve)[0]->level, 1);
    EXPECT_EQ((*curve)[1]->level, 2);
    ASSERT_NE(heroes->GetListUserExp(2, 2), nullptr);
    EXPECT_EQ(heroes->GetListUserExp(2, 2)->front()->groupId, 2) << "sub-id 2 reads the curve of 2_1";
    // The id of 1 proves the substitution: 2_2 has a level row of its own, 2_2_10, and it is
    // passed over here.
    EXPECT_EQ(heroes->GetListUserExp(2, 2)->front()->id, 1);

    // The oldExp rows are keyed "a" and "b", so only their groupId and id fields can assign them
    // to a hero. They are listed with level 3 first and come back with level 1 first.
    const auto* old = heroes->GetListUserExpOld(2, 2);
    ASSERT_NE(old, nullptr) << "the old curve has no substitution";
    EXPECT_EQ(old->front()->level, 1);
    EXPECT_EQ(heroes->GetListUserExpOld(2, 1), nullptr);
    EXPECT_TRUE(log.HasError("Not found config stat hero: GROUPID: 2|SUBID: 1"));
    EXPECT_EQ(heroes->GetListUserExp(5, 2), nullptr);
    // The call asked for sub id 2 but the message names 1, because the substitution happens before
    // the lookup.
    EXPECT_TRUE(log.HasError("Not found config stat hero: GROUPID: 5|SUBID: 1"));
}

// 1_2 has no passive rows and receives the two of 1_1, sorted by their order field, so 2001 (order
// 1) precedes 2005 (order 5). 3_2 keeps its own single row and does not see 2002 of 3_1.
TEST(HeroConfigTest, PassivesOfSecondFormsComeFromTheFirstExceptForGroupThree) {
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    const auto first = heroes->GetAllPassiveSkillStats(1, 2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->skillId, 2001) << "ordered by order";
    const auto dorav = heroes->GetAllPassiveSkillStats(3, 2);
    ASSERT_EQ(dorav.size(), 1u);
    EXPECT_EQ(dorav[0]->subId, 2);

    // The row was found under 1_1, but the id is built with the sub id that was asked for:
    // 1_2_2005, a key that has no row in the table.
    EXPECT_EQ(heroes->SkillIdOfDefPassiveSkill(1, 2).Id(), "1_2_2005");
    EXPECT_EQ(heroes->SkillIdOfAttackIncreasePassiveSkill(3, 2).Id(), "3_2_2001");
    struct Case {
        SkillConfigId (HeroConfig::*find)(int32_t, int32_t) const;
        const char* message;
    };
    // Hero 1_1 has just the defence and attack passives, so each of these four lookups must throw.
    // The IncreaseCritRate row belongs to 3_1 and must not be picked up for 1_1.
    for (const Case& c : {Case{&HeroConfig::SkillIdOfCritRatePassiveSkill, "There is no config of passive skill of crit rate"},
                          Case{&HeroConfig::SkillIdOfCritDamagePassiveSkill, "There is no config of passive skill of crit damage"},
                          Case{&HeroConfig::SkillIdOfMaxHpPassiveSkill, "There is no config of passive skill of Daz hp"},
                          Case{&HeroConfig::SkillIdOfMagicResistPassiveSkill, "There is no config of passive skill of Magic resist"}}) {
        // A try block is used instead of EXPECT_THROW because the message text is checked too.
        // ADD_FAILURE catches the case where nothing is thrown.
        try {
            (heroes.get()->*c.find)(1, 1);
            ADD_FAILURE() << c.message;
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Moves are recognised by the name of a signature row and answered as that row's key. Names match
// by case, and DashAttack or JumpAttack1 do not count as combos although they contain the word.
// JumpAttack2 is listed first in the text, but order 30 puts JumpAttack1 ahead of it.
TEST(HeroConfigTest, MovesComeFromTheSignatureRows) {
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    EXPECT_EQ(heroes->ListCombos(1, 1), (std::vector<std::string>{"1_1_1", "1_1_2"})) << "attack1 is not a combo";
    EXPECT_EQ(heroes->ListJumpAttacks(1, 1), (std::vector<std::string>{"1_1_30", "1_1_31"}));
    EXPECT_EQ(&heroes->ListCombos(1, 1), &heroes->ListCombos(1, 1)) << "listed once, for every cast to read";
    EXPECT_EQ(heroes->Dash(1, 1), "1_1_10");
    EXPECT_EQ(heroes->DashAtk(1, 1), "1_1_11");
    EXPECT_EQ(heroes->Jump(1, 1), "1_1_20");
    struct Case {
        std::string (HeroConfig::*move)(int32_t, int32_t) const;
        int group;
        const char* message;
    };
    // Hero 4_1 has only Attack1, so its dash and jump are missing. DashAtk reports with the same
    // words as Dash, so the message alone does not tell which was asked. SecondJump is asked of
    // group 1, which does have a Jump row, to show that Jump does not stand in for it.
    for (const Case& c : {Case{&HeroConfig::Dash, 4, "Cannot find Dash for group id '4' sub id '1'"},
                          Case{&HeroConfig::DashAtk, 4, "Cannot find Dash for group id '4' sub id '1'"},
                          Case{&HeroConfig::Jump, 4, "Cannot find Jump for group id '4' sub id '1'"},
                          Case{&HeroConfig::SecondJump, 1, "Cannot find SecondJump for group id '1' sub id '1'"}}) {
        try {
            (heroes.get()->*c.move)(c.group, 1);
            ADD_FAILURE() << c.message;
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Each kind of skill has its own queries, by hero and by key. An active skill counts for a hero
// only if both the hero and the key match: 1_1_1002 is refused for 1_2, so actives have no
// fallback to the first form.
TEST(HeroConfigTest, SkillIndexesByHeroAndByKind) {
    test_support::LogCapture log;
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    EXPECT_EQ(heroes->GetAllCharacterActiveSkillStatsId(1, 1), (std::vector<std::string>{"1_1_1001", "1_1_1002"}));
    EXPECT_EQ(heroes->ListActiveSkills(1, 1), heroes->GetAllCharacterActiveSkillStatsId(1, 1));
    EXPECT_TRUE(heroes->HasCharacterActiveSkill(1, 1, "1_1_1002"));
    EXPECT_FALSE(heroes->HasCharacterActiveSkill(1, 1, "1_1_2001")) << "a passive skill";
    EXPECT_FALSE(heroes->HasCharacterActiveSkill(1, 2, "1_1_1002")) << "another hero";
    EXPECT_FALSE(heroes->HasCharacterActiveSkill(2, 1, "2_1_1001")) << "a hero without actives";
    EXPECT_TRUE(heroes->GetAllCharacterActiveSkillStats(2, 1).empty());

    const auto all = heroes->GetSkillStatsListFromAllStatsLists(1, 1);
    // 12 is 2 actives, 8 signature rows and 2 passives. This joined list keeps table order inside
    // each kind, unlike GetAllCharacterActiveSkillStatsId, so it starts with 1002 and ends with
    // 2001.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all.front()->skillId, 1002) << "actives first, in table order";
    EXPECT_EQ(all.back()->skillId, 2001);

    EXPECT_EQ(heroes->GetSkillStatsFromAllStatsLists(1, 1, 20).name, "Jump");
    // An unknown number throws here, whereas the lookups by kind return null, as the one for 9_9_9
    // below does.
    EXPECT_THROW(heroes->GetSkillStatsFromAllStatsLists(1, 1, 99), ConfigDataError);

    EXPECT_TRUE(heroes->IsActiveSkill(1, 1, 1001));
    EXPECT_FALSE(heroes->IsActiveSkill("1_1_10"));
    EXPECT_TRUE(heroes->IsSignatureSkill("1_1_10"));
    EXPECT_TRUE(heroes->IsPassiveSkill(3, 1, 2002));
    EXPECT_NE(heroes->GetCharacterPassiveSkillStat(3, 1, 2002), nullptr);
    EXPECT_EQ(heroes->GetCharacterSignatureSkillStat("9_9_9"), nullptr);
    EXPECT_EQ(HeroConfig::SkillId(3), 1003);

    EXPECT_TRUE(heroes->GetAllSignatureSkillStats(2, 1).empty());
    // The miss is logged as the key that was asked for, followed by one dashed line for each hero
    // that has signature rows, here 1_1 and 4_1.
    EXPECT_TRUE(log.HasError("2_1"));
    EXPECT_TRUE(log.HasError("----- 1_1"));
    EXPECT_TRUE(log.HasError("----- 4_1"));
}

TEST(HeroConfigTest, MovesOfAHeroWithoutSignatureRowsAreLoggedAtEveryAsk) {
    auto heroes = LoadTable<HeroConfig>(kHeroes);
    std::vector<std::string> unknownHeroLines;
    {
        // The capture has its own scope so that it ends before the next one starts. Its lines,
        // fixed in number and order just below, become the reference for the move queries.
        test_support::LogCapture log;
        heroes->GetAllSignatureSkillStats(2, 1);
        unknownHeroLines = log.Errors();
    }
    ASSERT_EQ(unknownHeroLines, (std::vector<std::string>{"2_1", "----- 1_1", "----- 4_1"}));
    using List = const std::vector<std::string>& (HeroConfig::*)(int32_t, int32_t) const;
    for (const List list : {&HeroConfig::ListCombos, &HeroConfig::ListJumpAttacks}) {
        test_support::LogCapture log;
        EXPECT_TRUE(((*heroes).*list)(2, 1).empty());
        EXPECT_TRUE(((*heroes).*list)(2, 1).empty());
        // Each list is asked twice, so the reference lines must appear twice. An empty answer that
        // was remembered and returned silently would leave only one set.
        std::vector<std::string> twice = unknownHeroLines;
        twice.insert(twice.end(), unknownHeroLines.begin(), unknownHeroLines.end());
        EXPECT_EQ(log.Errors(), twice);
    }
    test_support::LogCapture log;
    EXPECT_TRUE(heroes->ListJumpAttacks(4, 1).empty());
    EXPECT_EQ(heroes->ListCombos(4, 1), (std::vector<std::string>{"4_1_1"}));
    EXPECT_TRUE(log.Errors().empty()) << "a known hero without such moves is no error";
}

}  // namespace
}  // namespace config
