/*
 * Checks how a single piece of equipment is rolled: which properties it gets, how many random
 * draws that takes, and what happens when a table is incomplete. ScriptedDropConfig stands in for
 * the real tables and returns what a test has put in its fields. The fixture's Roll helper builds
 * the drop logic on the current configuration and rolls with the shared generator. DrawsTaken then
 * works out from the generator's state how far it has moved since seeding. Draw counts are part of
 * the contract here, since the same seed must give the same piece and an added or missing draw
 * changes all that follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/drops/DefaultEquipmentDropLogic.h"
#include "core/Errors.h"
#include "helpers/utils/RandomUtils.h"
#include "platform/engine/Random.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

// A drop configuration written by each test: one main-stat range for every
// type, the bonus stat quantity and types, and the skill rows it sets.
// Lookups without a row answer false as the tables do.
class ScriptedDropConfig final : public EquipmentDropConfig {
public:
    // Left empty, it acts as a missing quantity row: the lookup answers false and the roll takes
    // no draw for a count.
    std::optional<std::array<int32_t, 2>> bonusCount;
    std::vector<StatType> statTypes;
    // Types that are offered by statTypes but have no range, for the case where a picked type
    // yields no stat.
    std::vector<StatType> statTypesWithoutValues;
    std::optional<WeaponActiveSkillConfig> active;
    // Empty means no chance row, which is different from a chance of 0: no draw is taken at all.
    std::optional<float> passiveChance;
    std::optional<WeaponPassiveSkillConfig> passive;
    std::optional<AncientActiveSkillConfig> ancient;
    // By default there are no tries and so no rune draws, which keeps the draw counts of the other
    // steps easy to add up.
    int32_t runeTries = 0;
    float runeRate = 1.0f;

    bool FindMainStatsConfigOf(EquipmentType, EquipmentTier, Rarity, StatsConfig& statsConfig) const override {
        // The same BONUS_DEF row for every type, so a test can see where the logic puts in a stat
        // of its own, as it does for weapons.
        statsConfig = {StatType::BONUS_DEF, {10.0f, 20.0f}};
        return true;
    }
    bool FindBonusStatsCount(EquipmentType, Rarity, std::array<int32_t, 2>& statsCount) const override {
        // The output is written only when there is a row; on a miss the caller's array stays as it
        // was.
        if (bonusCount) statsCount = *bonusCount;
        return bonusCount.has_value();
    }
    std::vector<StatType> FindAvailableStatTypesForBonusStats(EquipmentType) const override { return statTypes; }
    const WeaponActiveSkillConfig* FindWeaponActiveSkill(int32_t, int32_t, EquipmentType, EquipmentTier,
                                                         Rarity) const override {
        // Points into this object's own field, so it is valid only while the configuration lives
        // and the field is not set again.
        return active ? &*active : nullptr;
    }
    bool FindWeaponPassiveSkill(int32_t, int32_t, EquipmentType, EquipmentTier, Rarity,
                                WeaponPassiveSkillConfig& found) const override {
        if (passive) found = *passive;
        return passive.has_value();
    }
    bool IsPassiveSkillAvailableForWeaponOf(Rarity, platform::engine::Random& generator) const override {
        // The && stops at an empty chance, so the generator is touched only when a chance has been
        // set.
        return passiveChance && helpers::Utils::RandomHit(*passiveChance, generator);
    }
    bool FindStatsConfigOfBonusStats(EquipmentType, StatType statType, Rarity,
                                     StatsConfig& statsConfig) const override {
        if (std::find(statTypesWithoutValues.begin(), statTypesWithoutValues.end(), statType) !=
            statTypesWithoutValues.end()) {
            return false;
        }
        statsConfig = {statType, {1.0f, 2.0f}};
        return true;
    }
    int32_t GetRuneSlotCount(EquipmentType, Rarity, platform::engine::Random& generator) const override {
        int32_t count = 0;
        // A try takes its draw whether it hits or misses, so the number of draws depends on
        // runeTries and not on the result.
        for (int32_t i = 0; i < runeTries; ++i) count += helpers::Utils::RandomHit(runeRate, generator) ? 1 : 0;
        return count;
    }
    int32_t GetMaxRuneSlotCount(EquipmentType, Rarity) const override { return runeTries; }
    bool FindAncientActiveSkill(EquipmentType, EquipmentTier, Rarity, AncientActiveSkillConfig& found) const override {
        if (ancient) found = *ancient;
        return ancient.has_value();
    }
};

constexpr int32_t kSeed = 42;

// How many draws the generator took since it was seeded with kSeed.
int32_t DrawsTaken(platform::engine::Random generator) {
    platform::engine::Random reference(kSeed);
    // The generator was passed by value, so taking its next number here leaves the caller's
    // generator unmoved.
    const uint32_t next = generator.NextUInt();
    for (int32_t draws = 0; draws < 10000; ++draws) {
        // Looks at the reference's next number through a copy and moves the reference itself only
        // on a mismatch. The number of moves made before the match is the number of draws taken.
        if (platform::engine::Random(reference).NextUInt() == next) return draws;
        reference.NextUInt();
    }
    // No match within 10000 steps, which happens if the generator was not seeded with kSeed; -1
    // can equal no expected count.
    return -1;
}

class EquipmentRollTest : public ::testing::Test {
protected:
    // One row of rate 1 per table: every pick is one draw.
    userdata::EquipmentConfigId Roll(EquipmentType type, const std::string& visualCategory = "",
                                     const std::vector<int32_t>* ignore = nullptr) {
        // The logic is built anew for each roll, so a test may swap or refill config between two
        // rolls.
        DefaultEquipmentDropLogic logic(config);
        return logic.Drop(hero, {std::make_shared<DefaultGradeDropConfig>(EquipmentTier::TWO, 1.0f)},
                          {std::make_shared<DefaultRarityDropConfig>(Rarity::RARE, 1.0f)},
                          {std::make_shared<DefaultTypeDropConfig>(type, 1.0f)}, visualCategory, ignore, generator);
    }

    // Shared because the drop logic takes the pointer too; a test that wants clean tables assigns
    // a new object instead of resetting fields.
    std::shared_ptr<ScriptedDropConfig> config = std::make_shared<ScriptedDropConfig>();
    CharacterId hero{1, 1, 0};
    platform::engine::Random generator{kSeed};
};

// The totals are 12 draws for the chest armour, 110 for the weapon, 6 for the relic and 7 for the
// cosmetic wing. A step that is skipped, such as the count for [0, 0], takes no draw, but a fixed
// count such as [2, 2] still takes one.
TEST_F(EquipmentRollTest, EachKindOfPieceTakesItsDrawsInOrder) {
    struct Case {
        const char* name;
        EquipmentType type;
        std::function<void(ScriptedDropConfig&)> tables;
        int32_t draws;
    };
    // Asks for two skills while only id 101 exists, so the second place can draw nothing but
    // duplicates. It gives up after 50 picks of two draws each, an id and a level, which explains
    // the 100 in the weapon's sum.
    WeaponActiveSkillConfig oneIdTwoPlaces{{{2, 1.0f}}, {{101, 1.0f}}, {{101, {{3, 1.0f}}}}};
    WeaponPassiveSkillConfig rage{{{"Rage", 1.0f}}, {{"Rage", {{2, 1.0f}}}}};
    AncientActiveSkillConfig relic{{{7001, 1.0f}}, {{7001, {{1, 1.0f}}}}};
    const Case cases[] = {
        // grade, rarity, type, main; count; two of (type pick, value); three rune tries
        {"chest armour", EquipmentType::CHEST_ARMOR,
         [](ScriptedDropConfig& c) {
             c.bonusCount = {{2, 2}};
             c.statTypes = {StatType::BONUS_HP, StatType::BONUS_ATK, StatType::BONUS_CRIT_CHANCE};
             c.runeTries = 3;
         },
         4 + 1 + 4 + 3},
        // 4; no count draw for [0, 0]; skill count; place 1 id and level;
        // place 2 fifty duplicate picks; passive chance, name and level
        {"weapon", EquipmentType::WEAPON,
         [&](ScriptedDropConfig& c) {
             c.bonusCount = {{0, 0}};
             c.active = oneIdTwoPlaces;
             c.passiveChance = 1.0f;
             c.passive = rage;
         },
         4 + 1 + 2 + 100 + 3},
        // 4; no quantity row; relic id and level
        {"ancient", EquipmentType::ANCIENT, [&](ScriptedDropConfig& c) { c.ancient = relic; }, 4 + 2},
        // 4; count, type pick, value; the skill rows are never read
        {"cosmetic", EquipmentType::COSMETIC_WING,
         [&](ScriptedDropConfig& c) {
             c.bonusCount = {{1, 1}};
             c.statTypes = {StatType::BONUS_HP};
             c.active = oneIdTwoPlaces;
             c.ancient = relic;
         },
         4 + 3},
    };
    for (const Case& c : cases) {
        // New tables and a new seed per case: a field left over from the case before would add
        // draws, and DrawsTaken counts from the seed.
        config = std::make_shared<ScriptedDropConfig>();
        c.tables(*config);
        generator = platform::engine::Random(kSeed);
        Roll(c.type);
        EXPECT_EQ(DrawsTaken(generator), c.draws) << c.name;
    }
}

TEST_F(EquipmentRollTest, AWeaponKeepsDistinctSkillsPrefixedWithItsHero) {
    test_support::LogCapture log;
    // The quantity may be drawn as 4 while only three types are allowed, so the list must end at
    // three.
    config->bonusCount = {{2, 4}};
    config->statTypes = {StatType::BONUS_HP, StatType::BONUS_ATK, StatType::BONUS_CRIT_CHANCE};
    config->active = WeaponActiveSkillConfig{{{2, 1.0f}}, {{101, 1.0f}}, {{101, {{3, 1.0f}}}}};
    config->passiveChance = 1.0f;
    config->passive = WeaponPassiveSkillConfig{{{"Rage", 1.0f}}, {{"Rage", {{2, 1.0f}}}}};
    config->runeTries = 2;
    // Group 4 instead of the fixture's 1, so that the prefix 4_1_ in the skill id can only come
    // from the hero passed in.
    hero = {4, 1, 0};
    const auto piece = Roll(EquipmentType::WEAPON, "equipment");

    EXPECT_EQ(piece.Tier, EquipmentTier::TWO);
    EXPECT_EQ(piece.Rarity, Rarity::RARE);
    EXPECT_EQ(piece.MainStat.type, StatType::BONUS_ATK) << "the weapon's own main stat, not the row's";
    EXPECT_GE(piece.MainStat.value, 10.0f);
    EXPECT_LE(piece.MainStat.value, 20.0f);
    ASSERT_LE(piece.Stats.size(), 3u) << "no more stats than allowed types";
    // Compares every pair once, since a stat type may appear only once on a piece.
    for (size_t i = 0; i < piece.Stats.size(); ++i)
        for (size_t j = i + 1; j < piece.Stats.size(); ++j) EXPECT_NE(piece.Stats[i].type, piece.Stats[j].type);
    EXPECT_EQ(piece.skillId, "4_1_101");
    EXPECT_EQ(piece.skillLevel, 3);
    EXPECT_TRUE(piece.activeSkills.empty()) << "the second place drew only duplicates and was dropped";
    ASSERT_EQ(piece.passiveSkills.size(), 1u);
    EXPECT_EQ(piece.passiveSkills[0].name, "Rage");
    EXPECT_EQ(piece.passiveSkills[0].level, 2);
    EXPECT_EQ(piece.runeSlotCount, 2);
    EXPECT_EQ(piece.GetVisualCategory(), std::optional<std::string>("equipment"));
    // The log line carries the prefixed id and the level, and appears once because the second
    // place produced no skill.
    EXPECT_EQ(log.Count("generate skill for weapon: 4_1_101 3"), 1);
}

// A fault in the skill rows costs the piece that skill and leaves an error line, but the roll goes
// on. Faults in the grade, rarity or type lists end it instead, as BrokenTablesStopTheRoll shows.
TEST_F(EquipmentRollTest, SkillStepsThatFailGiveNoSkillOfTheirKind) {
    struct Case {
        const char* name;
        std::function<void(ScriptedDropConfig&)> tables;
        EquipmentType type;
        const char* logged;  // an error line, or null
    };
    const Case cases[] = {
        {"count 0", [](ScriptedDropConfig& c) { c.active = WeaponActiveSkillConfig{{{0, 1.0f}}, {}, {}}; },
         EquipmentType::WEAPON, nullptr},
        {"no level list", [](ScriptedDropConfig& c) {
             // The drawn id is 101 while the only level list belongs to 102.
             c.active = WeaponActiveSkillConfig{{{1, 1.0f}}, {{101, 1.0f}}, {{102, {{1, 1.0f}}}}};
         },
         EquipmentType::WEAPON, "Cannot find skill levels for skill id: 101"},
        {"id rates over 1", [](ScriptedDropConfig& c) {
             // 0.6 + 0.6 = 1.2 exceeds 1. In a skill list this is logged; the same sum in the type
             // list throws.
             c.active = WeaponActiveSkillConfig{{{1, 1.0f}}, {{101, 0.6f}, {102, 0.6f}}, {}};
         },
         EquipmentType::WEAPON, "Total of probabilities is bigger than 1"},
        {"no passive level list", [](ScriptedDropConfig& c) {
             c.passiveChance = 1.0f;
             c.passive = WeaponPassiveSkillConfig{{{"Rage", 1.0f}}, {{"Shockwave", {{1, 1.0f}}}}};
         },
         EquipmentType::WEAPON, "Cannot find skill levels for skill name: Rage"},
        {"every relic id ignored", [](ScriptedDropConfig& c) {
             // Both relic ids are on the ignore list, so nothing is left to pick from.
             c.ancient = AncientActiveSkillConfig{{{7001, 0.5f}, {7002, 0.5f}}, {}};
         },
         EquipmentType::ANCIENT, "probabilities is empty"},
    };
    // Passed in every case, but the weapon cases use other ids and so are not affected by it.
    const std::vector<int32_t> ignoreAll{7001, 7002};
    for (const Case& c : cases) {
        test_support::LogCapture log;
        config = std::make_shared<ScriptedDropConfig>();
        c.tables(*config);
        const auto piece = Roll(c.type, "", &ignoreAll);
        EXPECT_TRUE(piece.skillId.empty()) << c.name;
        EXPECT_TRUE(piece.passiveSkills.empty()) << c.name;
        EXPECT_TRUE(piece.ancientSkills.empty()) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged)) << c.name;
        }
        // The main stat comes from the range 10 to 20, so a value of at least 10 shows that it was
        // rolled and not left at zero.
        EXPECT_GE(piece.MainStat.value, 10.0f) << c.name << ": the rest of the piece is still rolled";
    }
}

TEST_F(EquipmentRollTest, ARelicSkipsIgnoredIdsAndTakesItsCategorysId) {
    test_support::LogCapture log;
    // 7001 has rate 0 and would normally lose to 7002. With 7002 ignored it is the only candidate
    // and is taken in spite of its rate, so the relic does not end up without a skill.
    config->ancient = AncientActiveSkillConfig{{{7001, 0.0f}, {7002, 1.0f}}, {{7001, {{1, 1.0f}}}, {7002, {{2, 1.0f}}}}};
    const std::vector<int32_t> ignore{7002};
    const auto plain = Roll(EquipmentType::ANCIENT, "", &ignore);
    ASSERT_EQ(plain.ancientSkills.size(), 1u);
    EXPECT_EQ(plain.ancientSkills[0].id, 7001) << "the ignored id is not picked; the rest keep their rates";
    EXPECT_EQ(plain.GetVisualCategory(), std::optional<std::string>("ancient_7001"));

    // The number after the underscore replaces the drawn id. The draw gives 7002 with level 2; the
    // category turns the id into 7005, which has no row of its own, and the level is kept.
    const auto named = Roll(EquipmentType::ANCIENT, "relic_7005");
    ASSERT_EQ(named.ancientSkills.size(), 1u);
    EXPECT_EQ(named.ancientSkills[0].id, 7005);
    EXPECT_EQ(named.ancientSkills[0].level, 2) << "the drawn level stays";
    EXPECT_EQ(named.GetVisualCategory(), std::optional<std::string>("ancient_7005"));
    EXPECT_EQ(log.Count("generate skill for ancient: 7005 2"), 1);
}

// Three places are asked for but only two types exist, so the third place stays empty and takes no
// draw. BONUS_ATK is picked but has no range: its pick costs a draw, its value does not, which
// gives 8 draws in all.
TEST_F(EquipmentRollTest, BonusStatsStopWhereTypesOrValueRowsRunOut) {
    config->bonusCount = {{3, 3}};
    config->statTypes = {StatType::BONUS_HP, StatType::BONUS_ATK};
    config->statTypesWithoutValues = {StatType::BONUS_ATK};
    const auto piece = Roll(EquipmentType::RING);
    ASSERT_EQ(piece.Stats.size(), 1u) << "two types for three places, one without a value row";
    EXPECT_EQ(piece.Stats[0].type, StatType::BONUS_HP);
    // 4; count; two type picks; one value
    EXPECT_EQ(DrawsTaken(generator), 4 + 1 + 2 + 1);
}

// Without a usable grade, rarity, type or main stat there is no piece to return, so these faults
// reach the caller as exceptions.
TEST_F(EquipmentRollTest, BrokenTablesStopTheRoll) {
    DefaultEquipmentDropLogic logic(config);
    const GradeDropConfigs grade{std::make_shared<DefaultGradeDropConfig>(EquipmentTier::ONE, 1.0f)};
    const RarityDropConfigs rarity{std::make_shared<DefaultRarityDropConfig>(Rarity::COMMON, 1.0f)};
    // The rates add up to 1.2, above the limit of 1.
    const TypeDropConfigs over{std::make_shared<DefaultTypeDropConfig>(EquipmentType::RING, 0.6f),
                               std::make_shared<DefaultTypeDropConfig>(EquipmentType::PANT, 0.6f)};
    const TypeDropConfigs undefined{std::make_shared<DefaultTypeDropConfig>(EquipmentType::UNDIFINED, 1.0f)};
    try {
        logic.Drop(hero, grade, rarity, over, "", nullptr, generator);
        ADD_FAILURE() << "rates over 1";
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Total of probabilities is bigger than 1");
    }
    // An empty rarity list is refused as an argument error, the same exception type as for rates
    // over 1.
    EXPECT_THROW(logic.Drop(hero, grade, {}, undefined, "", nullptr, generator), core::ArgumentError) << "empty";
    // The lists are valid here; the roll fails because an undefined type has no main stat. Only
    // the fact that it throws is checked, not the type of the exception.
    EXPECT_ANY_THROW(logic.Drop(hero, grade, rarity, undefined, "", nullptr, generator)) << "no main stat rule";
}

TEST_F(EquipmentRollTest, TheSameSeedRollsTheSamePiece) {
    // An open quantity and a rune rate of 0.5 make the result depend on the draws; with fixed
    // values two rolls would agree whatever the seed.
    config->bonusCount = {{1, 3}};
    config->statTypes = {StatType::BONUS_HP, StatType::BONUS_ATK, StatType::BONUS_CRIT_CHANCE};
    config->runeTries = 3;
    config->runeRate = 0.5f;
    const auto first = Roll(EquipmentType::HELMET);
    // The first roll has moved the generator on, so it must be seeded again before the second.
    generator = platform::engine::Random(kSeed);
    const auto second = Roll(EquipmentType::HELMET);
    EXPECT_EQ(first.ToString(), second.ToString());
    EXPECT_EQ(first.runeSlotCount, second.runeSlotCount);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
