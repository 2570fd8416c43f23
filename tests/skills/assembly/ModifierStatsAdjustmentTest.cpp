/*
 * Checks how a hero's modifier adjustments turn an origin value into the value that applies,
 * depending on the modifier's skill, the hero and the levels in a loadout. Two tables pair member
 * functions under test with the stat or passive skill number they follow, and HeroRows builds the
 * config rows, taking the tactic skills from the first table. The tests set levels in the
 * fixture's loadout, call through the member pointers and compare the result with the origin or
 * the row's value. Levels may be set after an adjustment is built, because the loadout is read at
 * call time. The last test covers the second implementation, which hands back every origin.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "skills/assembly/HeroModifierStatsAdjustment.h"
#include "skills/assembly/ModiferStatsAdjustmentWithOriginValue.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "userdata/SkillEquippedData.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillConfigId;
using RuneType = config::loadout::RuneType;
using Adjust = float (ModifierStatsAdjustment::*)(float) const;

// The tactic operations with the stat each one follows; the first four also
// require the skill to be one of the hero's active skills.
struct TacticOperation {
    const char* name;
    // A pointer to the base-class member, so the call through .* reaches the implementation of
    // whichever adjustment object stands on its left.
    Adjust adjust;
    const char* stat;
};

// The order is part of the test data. HeroRows numbers the skills from 1001 in this order, and
// later tests name 1003 (DefSuccessRate), 1006 (CritRate) and 1012 (DarkArcaneDuration) directly,
// so a new entry belongs at the end.
const std::vector<TacticOperation> kTacticOperations = {
    {"AdjustBurnSuccessRate", &ModifierStatsAdjustment::AdjustBurnSuccessRate, "BurnSuccessRate"},
    {"AdjustKnockbackSuccessRate", &ModifierStatsAdjustment::AdjustKnockbackSuccessRate, "KnockbackSuccessRate"},
    {"AdjustDefSuccessRate", &ModifierStatsAdjustment::AdjustDefSuccessRate, "DefSuccessRate"},
    {"AdjustIgnoreDefChance", &ModifierStatsAdjustment::AdjustIgnoreDefChance, "IgnoreDefRate"},
    {"AdjustAttackBonusSuccessRate", &ModifierStatsAdjustment::AdjustAttackBonusSuccessRate, "AttackBonusSuccessRate"},
    {"AdjustCritRateOverride", &ModifierStatsAdjustment::AdjustCritRateOverride, "CritRate"},
    {"AdjustMoveSuccessRate", &ModifierStatsAdjustment::AdjustMoveSuccessRate, "MoveSuccessRate"},
    {"AdjustCursedSuccessRate", &ModifierStatsAdjustment::AdjustCursedSuccessRate, "CursedSuccessRate"},
    {"AdjustColdBurnSuccessRate", &ModifierStatsAdjustment::AdjustColdBurnSuccessRate, "ColdBurnSuccessRate"},
    {"AdjustShockSuccessRate", &ModifierStatsAdjustment::AdjustShockSuccessRate, "ShockSuccessRate"},
    {"AdjustSkillCritRate", &ModifierStatsAdjustment::AdjustSkillCritRate, "SkillCritRate"},
    {"AdjustDarkArcaneDurationExtension", &ModifierStatsAdjustment::AdjustDarkArcaneDurationExtension,
     "DarkArcaneDuration"},
};

// The passive operations with the passive skill number each one follows.
struct PassiveOperation {
    const char* name;
    Adjust adjust;
    int skillNumber;
};

// AdjustCritRateOverride stands in both tables because it follows passive 2002 as well as the
// CritRate tactic stat. The numbers must stay within 2001 to 2006, the passives that HeroRows
// writes.
const std::vector<PassiveOperation> kPassiveOperations = {
    {"AdjustAttackOverrideBonus", &ModifierStatsAdjustment::AdjustAttackOverrideBonus, 2001},
    {"AdjustCritRateOverride", &ModifierStatsAdjustment::AdjustCritRateOverride, 2002},
    {"AdjustCritDamageOverrideMultiplier", &ModifierStatsAdjustment::AdjustCritDamageOverrideMultiplier, 2003},
    {"AdjustMaxHpOverride", &ModifierStatsAdjustment::AdjustMaxHpOverride, 2004},
    {"AdjustDefOverride", &ModifierStatsAdjustment::AdjustDefOverride, 2005},
    {"AdjustMagicResistOverride", &ModifierStatsAdjustment::AdjustMagicResistOverride, 2006},
};

// Lies between the two tactic values, so a rune that replaces it must be seen to lower it at level
// 1 and to raise it at level 2.
constexpr float kOrigin = 0.6f;
// Active skill 1001 + i follows the stat of kTacticOperations[i]; its tactic
// rune gives 0.05 at level 1 (lower than the origin) and 0.9 at level 2.
constexpr double kTacticLevel1 = 0.05;
constexpr double kTacticLevel2 = 0.9;
// Passive skill 2000 + n gives n / 10 at level 1 and n / 10 + 0.5 at level 2.
double PassiveValue(int skillNumber, int level) { return (skillNumber - 2000) / 10.0 + (level - 1) * 0.5; }

// Hero 1_1 with one active skill per tactic stat, three more actives (tactic
// text "Undefined", misspelled, empty), the six stat passives and a "Dash";
// hero 2_1 with one active skill and neither passives nor a "Dash".
std::string HeroRows() {
    std::string actives;
    int number = 1001;
    for (const TacticOperation& op : kTacticOperations) {
        // Doubled braces come out single and {0} is used twice. The first pass gives key 1_1_1001,
        // order 1, stat BurnSuccessRate and runes [0.05, 0.9]. Each row ends in a comma because
        // the fixed rows below always follow.
        actives += fmt::format(
            R"("1_1_{0}": {{"groupId": 1, "subId": 1, "skillId": {0}, "order": {1}, "tacticRuneStatsType": "{2}",
                "tacticRunes": [{3}, {4}]}},)",
            number, number - 1000, op.stat, kTacticLevel1, kTacticLevel2);
        ++number;
    }
    // This text does not go through fmt as a format, so its braces are single. The last row has no
    // comma, which closes the list. The spelling DefSucessRate must stay, since an expected log
    // text quotes it.
    actives += R"(
        "1_1_1050": {"groupId": 1, "subId": 1, "skillId": 1050, "order": 50, "tacticRuneStatsType": "Undefined",
                     "tacticRunes": [0.5]},
        "1_1_1051": {"groupId": 1, "subId": 1, "skillId": 1051, "order": 51, "tacticRuneStatsType": "DefSucessRate",
                     "tacticRunes": [0.5]},
        "1_1_1052": {"groupId": 1, "subId": 1, "skillId": 1052, "order": 52, "tacticRunes": [0.5]},
        "2_1_1001": {"groupId": 2, "subId": 1, "skillId": 1001, "order": 1, "tacticRuneStatsType": "CritRate",
                     "tacticRunes": [0.5]})";
    std::string passives;
    for (int n = 2001; n <= 2006; ++n) {
        // The comma leads each row but the first, so none trails. For n = 2003 the row has order 3
        // and values [0.3, 0.8]. All six rows share one name, so the name cannot be what tells one
        // operation's passive from another's.
        passives += fmt::format(R"({0}"1_1_{1}": {{"groupId": 1, "subId": 1, "skillId": {1}, "order": {2},
                                    "name": "IncreaseAttack", "value": [{3}, {4}]}})",
                                n == 2001 ? "" : ",", n, n - 2000, PassiveValue(n, 1), PassiveValue(n, 2));
    }
    // The finished rows go in as arguments, so fmt does not parse their braces again. In {{{0}}}
    // the outer pairs give the object's own braces and the inner one the rows. The six braces at
    // the end close the row, its section and the whole table.
    return fmt::format(R"({{
        "characterActiveSkillStats": {{{0}}},
        "passiveSkillStats": {{{1}}},
        "signatureSkillStats": {{
            "1_1_10": {{"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "order": 10, "scalePower": 1.5,
                        "value": [0.25, 0.75]}},
            "2_1_1": {{"groupId": 2, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1}}}}}})",
                       actives, passives);
}

// A new fixture is built for each test, so levels set in one test do not reach the next. Within a
// test they stay, and the loops below build on that.
class HeroModifierStatsAdjustmentTest : public ::testing::Test {
protected:
    std::shared_ptr<const config::HeroConfig> heroes = config_test::LoadTable<config::HeroConfig>(HeroRows());
    userdata::SkillEquippedData loadout;
    // The first two numbers are the group and sub id that the row keys begin with, so lookups for
    // this hero go to 1_1 rows and those for hero21 to 2_1 rows.
    config::HeroData hero11{1, 1, 30, nullptr};
    config::HeroData hero21{2, 1, 30, nullptr};

    // The skill id and the hero are passed separately and need not belong together. A 1_1 skill
    // with hero21 is how a test below makes the rune lookup fail.
    HeroModifierStatsAdjustment For(const std::string& id, const config::HeroData& hero) {
        return HeroModifierStatsAdjustment(SkillConfigId(id), heroes, loadout, hero);
    }
    HeroModifierStatsAdjustment For(const std::string& id) { return For(id, hero11); }
};

TEST_F(HeroModifierStatsAdjustmentTest, TacticRuneReplacesTheOriginOfItsStatFromLevelOne) {
    test_support::LogCapture log;
    for (std::size_t i = 0; i < kTacticOperations.size(); ++i) {
        const int skillNumber = 1001 + static_cast<int>(i);
        // Built before the levels are set, so the three expectations below hold only if each call
        // reads the loadout afresh.
        const auto adjustment = For(fmt::format("1_1_{0}", skillNumber));
        const TacticOperation& own = kTacticOperations[i];
        SCOPED_TRACE(own.name);

        loadout.SetRuneLevel(skillNumber, RuneType::Tactic, 0);
        EXPECT_FLOAT_EQ((adjustment.*own.adjust)(kOrigin), kOrigin) << "tactic rune level 0 keeps the origin";

        loadout.SetRuneLevel(skillNumber, RuneType::Tactic, 1);
        EXPECT_FLOAT_EQ((adjustment.*own.adjust)(kOrigin), static_cast<float>(kTacticLevel1))
            << "level 1 gives the rune's value even when it is lower than the origin";
        loadout.SetRuneLevel(skillNumber, RuneType::Tactic, 2);
        EXPECT_FLOAT_EQ((adjustment.*own.adjust)(kOrigin), static_cast<float>(kTacticLevel2))
            << "the loadout is read again at every call";

        // The skill's own rune is still at level 2 here, and so are the runes of the skills from
        // earlier passes. An origin that comes back therefore shows that neither the wrong stat
        // nor another skill's rune is used.
        for (const TacticOperation& other : kTacticOperations) {
            // The conversion to std::string makes this compare the texts; two const char pointers
            // would compare addresses.
            if (std::string(other.stat) == own.stat) continue;
            EXPECT_FLOAT_EQ((adjustment.*other.adjust)(kOrigin), kOrigin) << other.name << " follows another stat";
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HeroModifierStatsAdjustmentTest, SkillsWithoutATacticStatKeepEveryOrigin) {
    struct Case {
        const char* skill;
        const char* why;
        // The errors expected from a single call. The test makes two calls and so expects this
        // list twice.
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"1_1_2001", "a passive skill has no active-skill row", {}},
        {"1_1_1050", "\"Undefined\" names the Undefined stat", {}},
        {"1_1_1051",
         "a misspelled stat",
         {"Skill 1_1_1051 is misconfigured with tactic rune stat type of 'DefSucessRate'"}},
        {"1_1_1052", "an empty stat text", {"Skill 1_1_1052 is misconfigured with tactic rune stat type of ''"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const SkillConfigId id(c.skill);
        // With the rune at level 1, an origin that is kept cannot be put down to level 0.
        loadout.SetRuneLevel(id.SkillId(), RuneType::Tactic, 1);
        const auto adjustment = For(c.skill);
        // Starts after the adjustment is built, so only errors from the two calls below are
        // compared.
        test_support::LogCapture log;
        // DefSuccessRate is among the operations that also require an active skill and
        // ShockSuccessRate is not, so the two calls cover both kinds.
        EXPECT_FLOAT_EQ(adjustment.AdjustDefSuccessRate(kOrigin), kOrigin);
        EXPECT_FLOAT_EQ(adjustment.AdjustShockSuccessRate(kOrigin), kOrigin);
        // Two calls with one error each give two equal entries; an empty list stays empty and
        // demands a silent log.
        std::vector<std::string> twice = c.errors;
        twice.insert(twice.end(), c.errors.begin(), c.errors.end());
        EXPECT_EQ(log.Errors(), twice) << "the misconfiguration is logged at every call";
    }
}

TEST_F(HeroModifierStatsAdjustmentTest, ShowModifierStatsOfSkillTacticNamesTheRowsStat) {
    test_support::LogCapture log;
    // Built for skill 1001 but asked about others, so the answers must come from the argument and
    // not from the adjustment's own skill.
    const auto adjustment = For("1_1_1001");
    EXPECT_EQ(adjustment.ShowModifierStatsOfSkillTactic(SkillConfigId("1_1_1003")), ModifierStats::DefSuccessRate);
    EXPECT_EQ(adjustment.ShowModifierStatsOfSkillTactic(SkillConfigId("1_1_1012")), ModifierStats::DarkArcaneDuration);
    // A passive without an active-skill row and a row that says "Undefined" give the same answer,
    // and neither logs an error.
    EXPECT_EQ(adjustment.ShowModifierStatsOfSkillTactic(SkillConfigId("1_1_2002")), ModifierStats::Undefined);
    EXPECT_EQ(adjustment.ShowModifierStatsOfSkillTactic(SkillConfigId("1_1_1050")), ModifierStats::Undefined);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HeroModifierStatsAdjustmentTest, PassiveSkillOfTheOperationsNumberGivesItsValue) {
    for (const PassiveOperation& op : kPassiveOperations) {
        SCOPED_TRACE(op.name);
        const auto own = For(fmt::format("1_1_{0}", op.skillNumber));
        // Level 2 comes before level 1, so the second expectation also shows that a lower level
        // takes effect. For 2003 the values are 0.8 and then 0.3.
        loadout.SetPassiveSkillLevel(op.skillNumber, 2);
        EXPECT_FLOAT_EQ((own.*op.adjust)(kOrigin), static_cast<float>(PassiveValue(op.skillNumber, 2)));
        loadout.SetPassiveSkillLevel(op.skillNumber, 1);
        EXPECT_FLOAT_EQ((own.*op.adjust)(kOrigin), static_cast<float>(PassiveValue(op.skillNumber, 1)));
        // Passives from earlier passes still have level 1, so this also shows that a raised
        // passive does not affect a modifier that belongs to a different skill.
        for (const PassiveOperation& other : kPassiveOperations) {
            if (other.skillNumber == op.skillNumber) continue;
            EXPECT_FLOAT_EQ((own.*other.adjust)(kOrigin), kOrigin) << other.name << " follows another passive";
        }
        EXPECT_FLOAT_EQ((For("1_1_1001").*op.adjust)(kOrigin), kOrigin) << "an active skill is no passive";
    }
}

TEST_F(HeroModifierStatsAdjustmentTest, CritRateOverrideTakesThePassiveBeforeTheTactic) {
    loadout.SetPassiveSkillLevel(2002, 1);
    // Passive 2002 gives 0.2 at level 1. It keeps that level for the check below, where the result
    // 0.05 shows that the passive counts only for a modifier of its own skill.
    EXPECT_FLOAT_EQ(For("1_1_2002").AdjustCritRateOverride(kOrigin), static_cast<float>(PassiveValue(2002, 1)));
    // The CritRate tactic skill (index 5 of the table) with its rune up.
    loadout.SetRuneLevel(1006, RuneType::Tactic, 1);
    EXPECT_FLOAT_EQ(For("1_1_1006").AdjustCritRateOverride(kOrigin), static_cast<float>(kTacticLevel1));
}

TEST_F(HeroModifierStatsAdjustmentTest, DashSignatureGivesTheDamageReduction) {
    loadout.SetSignatureSkillLevel(10, 2);
    // Level 2 takes the second entry of the row's value list [0.25, 0.75].
    EXPECT_FLOAT_EQ(For("1_1_10").AdjustReduceDamagePercentageReduction(kOrigin), 0.75f);
    loadout.SetSignatureSkillLevel(10, 0);
    EXPECT_FLOAT_EQ(For("1_1_10").AdjustReduceDamagePercentageReduction(kOrigin), 1.5f)
        << "level 0 is the row's scale power";
    // Hero 1_1 has a Dash row, but this modifier belongs to another skill, so the origin stays.
    EXPECT_FLOAT_EQ(For("1_1_1001").AdjustReduceDamagePercentageReduction(kOrigin), kOrigin);
}

// The modifier's skill 2_1_1001 is neither a passive nor a Dash, and still these calls throw. The
// hero's row is thus looked up before it is compared with the modifier's skill: a row of another
// skill keeps the origin, while no row at all is an error.
TEST_F(HeroModifierStatsAdjustmentTest, MissingPassiveOrDashFailsWithTheHeroTablesError) {
    const auto adjustment = For("2_1_1001", hero21);
    struct Case {
        Adjust adjust;
        const char* message;
    };
    const std::vector<Case> cases = {
        {&ModifierStatsAdjustment::AdjustAttackOverrideBonus, "There is no config of passive skill of attack increase"},
        {&ModifierStatsAdjustment::AdjustCritRateOverride, "There is no config of passive skill of crit rate"},
        {&ModifierStatsAdjustment::AdjustCritDamageOverrideMultiplier,
         "There is no config of passive skill of crit damage"},
        {&ModifierStatsAdjustment::AdjustMaxHpOverride, "There is no config of passive skill of Daz hp"},
        {&ModifierStatsAdjustment::AdjustDefOverride, "There is no config of passive skill of Def"},
        {&ModifierStatsAdjustment::AdjustMagicResistOverride, "There is no config of passive skill of Magic resist"},
        {&ModifierStatsAdjustment::AdjustReduceDamagePercentageReduction,
         "Cannot find Dash for group id '2' sub id '1'"},
    };
    for (const Case& c : cases) {
        // The whole text is compared, so the table must repeat the thrown wording letter for
        // letter, "Daz hp" included.
        EXPECT_EQ(test_support::ThrownBy([&] { (adjustment.*c.adjust)(kOrigin); }).message, c.message);
    }
}

TEST_F(HeroModifierStatsAdjustmentTest, FailingRuneLookupIsLoggedAndGivesZero) {
    // Hero 2_1 has no skill 1003, the DefSuccessRate skill of hero 1_1.
    loadout.SetRuneLevel(1003, RuneType::Tactic, 1);
    // The id 1_1_1003 still leads to a row with DefSuccessRate, so the stat matches, but the rune
    // value is then sought under the hero's own id, 2_1_1003, which does not exist.
    const auto adjustment = For("1_1_1003", hero21);
    test_support::LogCapture log;
    // A failed lookup gives zero and not the origin, and the error goes to the log instead of to
    // the caller.
    EXPECT_FLOAT_EQ(adjustment.AdjustDefSuccessRate(kOrigin), 0.0f);
    EXPECT_TRUE(log.HasError("There is no active skill stat of id '2_1_1003'"));
}

TEST_F(HeroModifierStatsAdjustmentTest, AttackBonusStaysAndHealthRefills) {
    const auto adjustment = For("1_1_2001");
    loadout.SetPassiveSkillLevel(2001, 2);
    EXPECT_FLOAT_EQ(adjustment.AdjustAttackBonus(kOrigin), kOrigin);
    // The opposite of the origin-keeping implementation, which answers false in the last test.
    EXPECT_TRUE(adjustment.AutoRecoveryHpAfterAdjust());
}

TEST(ModiferStatsAdjustmentWithOriginValueTest, KeepsEveryOriginAndNeverRefills) {
    const ModiferStatsAdjustmentWithOriginValue adjustment;
    // These two stand in neither table and are added by hand. With 12 tactic and 6 passive entries
    // that makes 20 calls, AdjustCritRateOverride being called twice because both tables hold it.
    std::vector<Adjust> all = {&ModifierStatsAdjustment::AdjustAttackBonus,
                               &ModifierStatsAdjustment::AdjustReduceDamagePercentageReduction};
    for (const auto& op : kTacticOperations) all.push_back(op.adjust);
    for (const auto& op : kPassiveOperations) all.push_back(op.adjust);
    for (Adjust adjust : all) EXPECT_FLOAT_EQ((adjustment.*adjust)(kOrigin), kOrigin);
    EXPECT_FALSE(adjustment.AutoRecoveryHpAfterAdjust());
}

}  // namespace
}  // namespace skills
