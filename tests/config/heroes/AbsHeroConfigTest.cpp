/*
 * Exercises the lookups shared by the hero tables, using MonsterConfig as the concrete table. A
 * table test loads a small JSON text with LoadTable, then asks the loaded table for rows, ordered
 * skill keys, counts or places and compares them with what the text implies. Most of them share
 * one text whose rows are deliberately out of order or disagree with their keys. The HeroRowsTest
 * cases need no table: they build row structs directly, or convert character names, and check
 * defaults, stat registration and cloning.
 */
#include "config/heroes/AbsHeroConfig.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/heroes/CharacterName.h"
#include "config/monsters/MonsterConfig.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Copies the viewed keys into a vector because std::span has no equality operator, so EXPECT_EQ
// could not compare it with an expected list. The copy also stays valid whatever later happens to
// the table.
std::vector<std::string> Listed(const AbsHeroConfig& table, int32_t group, int32_t sub) {
    const std::span<const std::string> keys = table.ListAllActiveAndPassiveSkills(group, sub);
    return {keys.begin(), keys.end()};
}

// The table base's behaviour, seen through the monster table (which uses
// the base's lookups unchanged).
constexpr const char* kMonsters = R"({
    "basic": {"3_1": {"id": 1, "groupId": 3, "name": "Spore"}},
    "level": {"3_1_5": {"level": 5, "id": 1, "groupId": 3, "HP": 400}},
    "skillStats_1_3_NORMAL": {
        "3_1_1003": {"isActiveSkill": true},
        "3_1_1005": {"groupId": 9, "subId": 9, "skillId": 9, "isActiveSkill": true},
        "3_1_1001": {"isActiveSkill": true},
        "3_1_2001": {"isActiveSkill": false},
        "3_1_1002": {"isActiveSkill": true},
        "3_2_1004": {"isActiveSkill": true}}})";

// The row under 3_1_1005 carries 9 in all three id fields, yet reads back as 3, 1 and 1005. The
// numbers split from the key therefore win over the fields in the row.
TEST(AbsHeroConfigTest, SkillRowIdsComeFromTheirKeys) {
    auto table = LoadTable<MonsterConfig>(kMonsters);
    const auto* row = table->FindSkillStatsById("3_1_1005");
    // ASSERT ends the test here on null, since the checks below dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->groupId, 3);
    EXPECT_EQ(row->subId, 1);
    EXPECT_EQ(row->skillId, 1005);
}

TEST(AbsHeroConfigTest, SkillListsAreOrderedBySkillNumber) {
    auto table = LoadTable<MonsterConfig>(kMonsters);
    // The text lists the numbers as 1003, 1005, 1001, 2001, 1002, so this order can only come from
    // sorting. 2001 is absent because it is passive, and 3_2_1004 because its sub id is 2.
    EXPECT_EQ(table->ListAllSkillsBy(3, 1, true),
              (std::vector<std::string>{"3_1_1001", "3_1_1002", "3_1_1003", "3_1_1005"}));
    EXPECT_EQ(Listed(*table, 3, 1),
              (std::vector<std::string>{"3_1_1001", "3_1_1002", "3_1_1003", "3_1_1005", "3_1_2001"}));
    EXPECT_TRUE(table->ListAllSkillsBy(7, 1, true).empty());
}

// Monsters read their kind's list as they spawn: the table keeps it from its
// load on, so every spawn reads the same keys and builds none.
TEST(AbsHeroConfigTest, AKindsListIsKeptByTheTable) {
    auto table = LoadTable<MonsterConfig>(kMonsters);
    const std::span<const std::string> first = table->ListAllActiveAndPassiveSkills(3, 1);
    // A request for another kind sits between the two reads: if the table built its lists in one
    // reused buffer, this call would overwrite the first answer.
    table->ListAllActiveAndPassiveSkills(3, 2);
    const std::span<const std::string> again = table->ListAllActiveAndPassiveSkills(3, 1);
    // Compares addresses, not contents: a list rebuilt with equal keys would still fail here.
    EXPECT_EQ(first.data(), again.data());
    EXPECT_EQ(first.size(), 5u);
    EXPECT_TRUE(table->ListAllActiveAndPassiveSkills(3, 3).empty());
}

// Rows of one skill number keep their table order, and the passive rows
// follow every active one, whatever their numbers.
TEST(AbsHeroConfigTest, EqualNumbersKeepTableOrderAndPassivesFollowTheActives) {
    // Three keys share the number 7 and stand in the order b, a, bare, which no alphabetical sort
    // would give, so only a stable sort by number passes. The passive 3_1_1 has the lowest number
    // and still comes last.
    auto table = LoadTable<MonsterConfig>(R"({"skillStats_1_3_NORMAL": {
        "3_1_7_b": {"isActiveSkill": true},
        "3_1_9": {"isActiveSkill": true},
        "3_1_7_a": {"isActiveSkill": true},
        "3_1_1": {"isActiveSkill": false},
        "3_1_7": {"isActiveSkill": true}}})");
    EXPECT_EQ(table->ListAllSkillsBy(3, 1, true), (std::vector<std::string>{"3_1_7_b", "3_1_7_a", "3_1_7", "3_1_9"}));
    EXPECT_EQ(Listed(*table, 3, 1), (std::vector<std::string>{"3_1_7_b", "3_1_7_a", "3_1_7", "3_1_9", "3_1_1"}));
}

// The counts are the lists' lengths: the key's group and sub numbers decide
// (3_1_1005's own fields say 9_9), and the row's kind.
TEST(AbsHeroConfigTest, SkillCountsAreTheListsLengths) {
    struct Case {
        int32_t group;
        int32_t sub;
        bool active;
        std::size_t count;
    };
    // The case 9_9 expects 0: had the fields of 3_1_1005 decided its kind, that row would be
    // counted there and be missing from the four actives of 3_1.
    auto table = LoadTable<MonsterConfig>(kMonsters);
    // Kinds below, between and above the listed ones have none.
    for (const Case c : {Case{3, 1, true, 4}, Case{3, 1, false, 1}, Case{3, 2, true, 1}, Case{3, 2, false, 0},
                         Case{9, 9, true, 0}, Case{7, 1, true, 0}, Case{1, 1, true, 0}, Case{3, 0, true, 0},
                         Case{3, 3, false, 0}}) {
        // The count and the list length are held to the same expected number, so the two queries
        // cannot drift apart.
        EXPECT_EQ(table->CountSkillsBy(c.group, c.sub, c.active), c.count)
            << c.group << "_" << c.sub << " " << c.active;
        EXPECT_EQ(table->ListAllSkillsBy(c.group, c.sub, c.active).size(), c.count) << c.group << "_" << c.sub;
    }
}

// A place is an index into the joined list, and it does not restart at the passives. For kind 3_1
// there are four actives at 0 to 3, so the passive 3_1_2001 has index 4, and 4 < 4 is false, which
// matches its kind.
TEST(AbsHeroConfigTest, ASkillsPlaceIsWhereTheListsPutIt) {
    auto table = LoadTable<MonsterConfig>(kMonsters);
    for (const auto& [group, sub] : {std::pair{3, 1}, std::pair{3, 2}}) {
        const std::vector<std::string> listed = Listed(*table, group, sub);
        const std::vector<std::string> actives = table->ListAllSkillsBy(group, sub, true);
        for (std::size_t index = 0; index < listed.size(); ++index) {
            const auto place = table->FindSkillPlace(group, sub, listed[index]);
            ASSERT_TRUE(place.has_value()) << listed[index];
            EXPECT_EQ(place->index, index) << listed[index];
            EXPECT_EQ(place->isActiveSkill, index < actives.size()) << listed[index];
        }
    }
    // Keys of another kind, or of no row, have no place.
    for (const char* key : {"3_2_1004", "3_1_9999", ""}) {
        EXPECT_FALSE(table->FindSkillPlace(3, 1, key).has_value()) << key;
    }
}

// The lookup names do not match the table names: FindHeroBasicStats reads the "level" rows, with
// the level as third argument, while FindHeroAdvanceStats reads the "basic" rows, where the name
// Spore is stored.
TEST(AbsHeroConfigTest, MissingRowsAnswerNoneAndLevelAndSkillRowsAreLogged) {
    test_support::LogCapture log;
    auto table = LoadTable<MonsterConfig>(kMonsters);
    EXPECT_NE(table->FindHeroBasicStats(3, 1, 5), nullptr);
    EXPECT_EQ(table->FindHeroBasicStats(1, 1, 99), nullptr);
    EXPECT_TRUE(log.HasError("Not found stats Hero: 1_1_99"));
    EXPECT_EQ(table->FindSkillStatsById("1_1_1"), nullptr);
    EXPECT_TRUE(log.HasError("Not found skill of id '1_1_1'"));
    EXPECT_EQ(table->FindHeroAdvanceStats(3, 2), nullptr);
    // The two errors are the level miss and the skill miss above; the failed FindHeroAdvanceStats
    // call adds none.
    EXPECT_EQ(log.Errors().size(), 2u) << "a missing basic row is not logged";
    ASSERT_NE(table->FindHeroAdvanceStats(3, 1), nullptr);
    EXPECT_EQ(table->FindHeroAdvanceStats(3, 1)->name, "Spore");
}

// The keys fail in different ways: too few parts, a part that is not a number, an empty part, and
// no separator at all. Each one makes the load itself throw, so a bad key never yields a table.
TEST(AbsHeroConfigTest, MalformedSkillKeysFailThePostLoadStep) {
    for (const char* key : {"3_1", "3_x_1", "3__1", "abc"}) {
        // The key is spliced between two raw strings, giving for example {"skillStats_1_3_NORMAL":
        // {"3_1": {}}}. The row is empty, so only its key can cause the failure.
        const std::string text = std::string(R"({"skillStats_1_3_NORMAL": {")") + key + R"(": {}}})";
        EXPECT_THROW(LoadTable<MonsterConfig>(text), core::FormatError) << key;
    }
    EXPECT_NO_THROW(LoadTable<MonsterConfig>(R"({"skillStats_1_3_NORMAL": {"3_1_1_extra": {}}})"))
        << "the first three parts are read";
}

TEST(HeroRowsTest, ANewBasicRowIsAMovableBeatableGroundedBody) {
    HeroBasicStats row;
    EXPECT_TRUE(row.movable);
    EXPECT_TRUE(row.beatable);
    EXPECT_TRUE(row.clampPositionToGround);
    EXPECT_FALSE(row.keepCorpseWhenDie);
    // This is -0.1 rounded to float and written out as a double. The comparison is exact, so a
    // plain -0.1 here would not match.
    EXPECT_EQ(row.offsetZ, -0.10000000149011612);
}

TEST(HeroRowsTest, RowsRegisterTheirStatKeysAsSources) {
    HeroBasicStats basic;
    basic.CritChance = 0.05;
    basic.MapDictionary(helpers::TransferDataParameterType::SOURCE);
    EXPECT_EQ(basic.GetRequestList().size(), 16u);
    // std::get<double> throws if the entry holds another type, so this pins the stored type as
    // well as the value.
    EXPECT_EQ(std::get<double>(*basic.GetObjectData({"critchance", helpers::TransferType::PLUS})), 0.05);

    HeroLevelStats level;
    level.HP = 1000;
    level.MoveSpeed = 3;
    level.MapDictionary(helpers::TransferDataParameterType::SOURCE);
    EXPECT_EQ(level.GetRequestList().size(), 9u) << "MoveSpeed is read directly, not merged";
    // HP is published under the key maxHP, not under its field name, so code asking for the stat
    // must use that key.
    EXPECT_EQ(std::get<double>(*level.GetObjectData({"maxHP", helpers::TransferType::PLUS})), 1000);
}

TEST(HeroRowsTest, LevelRowCloneCopiesTheValuesOnly) {
    HeroLevelStats source;
    source.level = 7;
    source.type = "mob";
    source.aiTag = "MOB_1002";
    source.Atk = 12;
    source.expNeededToReachLevel = 99;
    HeroLevelStats copy;
    copy.Clone(source);
    EXPECT_EQ(copy.level, 7);
    EXPECT_EQ(copy.type, "mob");
    EXPECT_EQ(copy.aiTag, "MOB_1002");
    EXPECT_EQ(copy.Atk, 12);
    EXPECT_EQ(copy.expNeededToReachLevel, 99);
    // Changing the copy and rereading the source shows that the two rows do not share the value.
    copy.Atk = 24;
    EXPECT_EQ(source.Atk, 12);
}

TEST(HeroRowsTest, CharacterNamesPassAnyNumberThrough) {
    EXPECT_EQ(CharacterNameMethods::IntValue(CharacterName::Dorav), 3);
    EXPECT_EQ(CharacterNameMethods::IntValue(CharacterNameMethods::ParseFromIntValue(7)), 7);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit in
    // an int, so negating that literal would give a wider type.
    EXPECT_EQ(CharacterNameMethods::IntValue(CharacterName::Undefined), -2147483647 - 1);
}

}  // namespace
}  // namespace config
