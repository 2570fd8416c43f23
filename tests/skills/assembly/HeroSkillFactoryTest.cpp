/*
 * Checks how a hero's skill factory turns a skill id into numbers. The skill number decides
 * whether they come from the hero's own table, the weapon passive rows or the relic rows; runes,
 * signature levels, battle mode and current skill damage can then change them. The fixture loads
 * small JSON tables and For joins them to a hero. The factory gets the loadout, hero and attack
 * component by address, so a test steers the result by setting those objects up first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "config/TableFixtures.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/stats/EntityAbilities.h"
#include "config/fighters/HeroData.h"
#include "config/heroes/HeroConfig.h"
#include "skills/assembly/HeroModifierStatsAdjustment.h"
#include "skills/assembly/HeroSkillFactory.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include "userdata/SkillEquippedData.h"
#include "userdata/records/EquipmentCollectData.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using config::SkillConfigId;
using RuneType = config::loadout::RuneType;

// Hero 1_1: active skills 1001 and 1007, combo "Attack1" (signature 1) and
// the signature skill 10. Hero 2_1: active skills 1007 and 1008. Hero 3_2:
// active skill 1008, whose power runes scale all its skills, and 1001.
constexpr const char* kHeroRows = R"({
    "characterActiveSkillStats": {
        "1_1_1001": {"groupId": 1, "subId": 1, "skillId": 1001, "order": 1, "scalePower": 1.2, "skillPower": 30,
                     "damageType": 1, "powerRunes": [1.5, 1.75]},
        "1_1_1007": {"groupId": 1, "subId": 1, "skillId": 1007, "order": 7, "scalePower": 1.1},
        "2_1_1007": {"groupId": 2, "subId": 1, "skillId": 1007, "order": 7, "scalePower": 1.1},
        "2_1_1008": {"groupId": 2, "subId": 1, "skillId": 1008, "order": 8, "scalePower": 1.1},
        "3_2_1001": {"groupId": 3, "subId": 2, "skillId": 1001, "order": 1, "scalePower": 0.8},
        "3_2_1008": {"groupId": 3, "subId": 2, "skillId": 1008, "order": 8, "scalePower": 1.0,
                     "powerRunes": [2.5]}},
    "signatureSkillStats": {
        "1_1_1": {"groupId": 1, "subId": 1, "skillId": 1, "name": "Attack1", "order": 1, "scalePower": 0.5,
                  "value": [0.7]},
        "1_1_10": {"groupId": 1, "subId": 1, "skillId": 10, "name": "Dash", "order": 10, "scalePower": 1.5,
                   "value": [0.25, 0.75]}},
    "passiveSkillStats": {
        "1_1_2001": {"groupId": 1, "subId": 1, "skillId": 2001, "order": 1, "name": "IncreaseAttack",
                     "value": [0.1]}}})";

// Shockwave (500) of hero 1_1 at levels 1 and 4.
constexpr const char* kEquipmentRows = R"({
    "weaponPassiveSkillsStats": {
        "1": {"characterId": "1_1", "name": "Shockwave", "skillLevel": 1, "value": ["scalePower=1.25"]},
        "2": {"characterId": "1_1", "name": "Shockwave", "skillLevel": 4, "value": ["scalePower = 3.5", "duration=2"]},
        "3": {"characterId": "1_1", "name": "LastStand", "skillLevel": 1, "value": ["duration=2"]}}})";

// Relic skill 7000 at table levels 1 and 2, powers rising over enhanced
// levels 1 to 3; 40 exp of a RARE relic reach enhanced level 2.
constexpr const char* kRelicRows = R"({"activeSkillStats": {
    "0_0_7000_1": {"skillId": 7000, "level": 1, "damageType": 1, "skillPower": 12, "maxEnhancedLevel": 3,
                   "minScalePower": 1.0, "maxScalePower": 2.0,
                   "minExtraStats": ["duration=2", "duration=9", "hpRecover=0.1"],
                   "maxExtraStats": ["duration=4", "duration=9", "hpRecover=0.3"]},
    "0_0_7000_2": {"skillId": 7000, "level": 2, "damageType": 0, "skillPower": 20, "maxEnhancedLevel": 3,
                   "minScalePower": 3.0, "maxScalePower": 5.0}}})";
// Level 2 asks for 4 materials worth 10 exp each, which is where the 40 exp in the relic cases
// comes from. The step to level 3 takes 100 materials, or 1000 exp, so 40 stays well short of it.
constexpr const char* kRelicEnhancement = R"({
    "materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}},
    "rareExp": {"a": {"level": 2, "materialRequire": 4, "materialRarity": "MAGIC"},
                "b": {"level": 3, "materialRequire": 100, "materialRarity": "MAGIC"}}})";

// The relic is RARE so that the rareExp steps above apply to its exp. It carries a single skill at
// the given table level; the enhanced level is not set here but follows from exp.
userdata::EquipmentCollectData RelicWith(int32_t skillNumber, int32_t level, int32_t exp) {
    userdata::EquipmentCollectData relic;
    relic.configId.EquipmentType = config::EquipmentType::ANCIENT;
    relic.configId.Rarity = config::Rarity::RARE;
    relic.configId.ancientSkills = {{skillNumber, level}};
    relic.ancientExpObscured = exp;
    return relic;
}

userdata::EquipmentCollectData WeaponWith(std::vector<userdata::PassiveSkill> passives) {
    userdata::EquipmentCollectData weapon;
    weapon.configId.EquipmentType = config::EquipmentType::WEAPON;
    weapon.configId.passiveSkills = std::move(passives);
    return weapon;
}

// GoogleTest builds a new fixture for each test, so rune levels, signature levels and skill damage
// set in one test do not reach another.
class HeroSkillFactoryTest : public ::testing::Test {
protected:
    // The factory is given plain addresses of the hero, loadout and attack component, so they must
    // outlive it. Taking the hero by non-const reference keeps a temporary from being passed. The
    // attack component is built on hero11 whichever hero is given here.
    std::unique_ptr<HeroSkillFactory> For(config::HeroData& hero,
                                          config::BattleMode mode = config::BattleMode::Adventure) {
        DefaultSkillFactory::Services services;
        services.hc = heroes;
        services.attackComponent = &attack;
        services.skillEventFrameConfig = records;
        // These values are matched by position, so their order must follow the members of
        // HeroSources.
        HeroSkillFactory::HeroSources sources{&loadout, &hero, equipment, mode, relics, enhancement};
        return std::make_unique<HeroSkillFactory>(std::move(services), std::move(sources));
    }
    // Runs while the fixture's members are still being initialised, so it is static and touches
    // none of them. It records just two ids; the lookup test relies on 1_1_1002 being absent.
    static std::shared_ptr<SkillEventFrameConfig> Records() {
        auto records = std::make_shared<SkillEventFrameConfig>();
        for (const char* id : {"1_1_1", "1_1_1001"}) {
            SkillConfig config;
            config.skillStatsId = id;
            records->EditSkillConfigs().push_back(std::move(config));
        }
        return records;
    }

    std::shared_ptr<const config::HeroConfig> heroes = config_test::LoadTable<config::HeroConfig>(kHeroRows);
    std::shared_ptr<const config::JsonEquipmentDropConfig> equipment =
        config_test::LoadTable<config::JsonEquipmentDropConfig>(kEquipmentRows);
    std::shared_ptr<const config::AncientEquipmentConfig> relics =
        config_test::LoadTable<config::AncientEquipmentConfig>(kRelicRows);
    std::shared_ptr<const config::AncientEnhancementConfig> enhancement =
        config_test::LoadTable<config::AncientEnhancementConfig>(kRelicEnhancement);
    std::shared_ptr<SkillEventFrameConfig> records = Records();
    userdata::SkillEquippedData loadout;
    config::HeroData hero11{1, 1, 30, nullptr};
    config::HeroData hero21{2, 1, 30, nullptr};
    config::HeroData hero32{3, 2, 30, nullptr};
    config::EntityAbilities abilities;
    // Must stay below hero11 and abilities: members are initialised in the order they are
    // declared, and this one is constructed from both.
    battle::AttackComponent attack{hero11, abilities, nullptr};
};

TEST_F(HeroSkillFactoryTest, SkillNumbersPickTheirSource) {
    const auto factory = For(hero11);

    // hero11 wears no equipment, so the passive falls back to level 1, whose row gives 1.25.
    // Weapon rows carry no damage type or skill power, hence the zeros.
    const config::AdvancedSkillStats passive = factory->GetSkillStats("1_1_500");
    EXPECT_FALSE(passive.baseStats.isActiveSkill);
    EXPECT_EQ(passive.baseStats.damageType, 0);
    EXPECT_DOUBLE_EQ(passive.baseStats.skillPower, 0.0);
    EXPECT_DOUBLE_EQ(passive.baseStats.scalePower, 1.25);

    const config::AdvancedSkillStats skill = factory->GetSkillStats("1_1_1001");
    EXPECT_TRUE(skill.baseStats.isActiveSkill);
    EXPECT_EQ(skill.baseStats.damageType, 1);
    EXPECT_DOUBLE_EQ(skill.baseStats.scalePower, 1.2);
    EXPECT_DOUBLE_EQ(skill.baseStats.skillPower, 30.0);

    // An active skill number with no row throws, whereas a weapon passive with no row yields a
    // scale power of zero.
    EXPECT_EQ(test_support::ThrownBy([&] { factory->GetSkillStats("1_1_1099"); }).message,
              "Cannot find skill stats of id: 1_1_1099");
}

TEST_F(HeroSkillFactoryTest, WeaponPassivesWithoutARowOrScalePowerHaveNone) {
    const auto factory = For(hero11);
    // LastStand has the only row of hero 1_1 without a scalePower entry; it holds just a duration.
    EXPECT_DOUBLE_EQ(factory->GetSkillStats("1_1_501").baseStats.scalePower, 0.0) << "a row without scalePower";
    // The hero part of the id picks the row, not the hero the factory was built for: every weapon
    // row belongs to 1_1, so 2_1 matches none.
    EXPECT_DOUBLE_EQ(factory->GetSkillStats("2_1_500").baseStats.scalePower, 0.0) << "no row for the hero";
    EXPECT_DOUBLE_EQ(factory->GetSkillStats("1_1_599").baseStats.scalePower, 0.0) << "a number without a name";
}

TEST_F(HeroSkillFactoryTest, WeaponPassiveIsBuiltAtTheHighestLevelTheHeroOwns) {
    struct Case {
        const char* why;
        std::vector<userdata::PassiveSkill> passives;
        int32_t level;
    };
    // The level is the highest among passives of the same name and never below 1. In the third
    // case 2 and 4 give 4, and the 9 of Rage is ignored; in the last, 0 is raised to 1.
    const std::vector<Case> cases = {
        {"none owned", {}, 1},
        {"another name", {{"Rage", 4}}, 1},
        {"two of the name", {{"Shockwave", 2}, {"Rage", 9}, {"Shockwave", 4}}, 4},
        {"all lower than 1", {{"Shockwave", 0}}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeroSkillFactory::WeaponPassiveLevel(c.passives, "Shockwave"), c.level) << c.why;
    }

    config::HeroData armed{1, 1, 30, nullptr};
    // The two levels sit on separate weapons, so the search has to cover the whole equipment list.
    // Only levels 1 and 4 have Shockwave rows, so 3.5 can come from level 4 alone. That row also
    // has spaces around its equals sign, which the parsing must accept.
    armed.SetListEquipment(std::vector{WeaponWith({{"Shockwave", 2}}), WeaponWith({{"Shockwave", 4}})});
    EXPECT_DOUBLE_EQ(For(armed)->GetSkillStats("1_1_500").baseStats.scalePower, 3.5);
}

TEST_F(HeroSkillFactoryTest, DailyChallengeOverridesThreeScalePowers) {
    struct Case {
        config::HeroData* hero;
        const char* skill;
        double inDailyChallenge;
    };
    // An override depends on hero and skill together: 1007 becomes 2.0 for hero 1_1 but about 1.8
    // for 2_1, though both have 1.1 in the table. The long number is 1.8 as a float widened to
    // double; a plain 1.8 would fail the comparison. Skill 1001 has no override and keeps 1.2.
    const std::vector<Case> cases = {
        {&hero11, "1_1_1007", 2.0},
        {&hero21, "2_1_1007", 1.7999999523162842},
        {&hero21, "2_1_1008", 4.0},
        {&hero11, "1_1_1001", 1.2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(For(*c.hero, config::BattleMode::DailyChallenge)->GetSkillStats(c.skill).baseStats.scalePower,
                         c.inDailyChallenge)
            << c.skill;
        // The same table is read again in Adventure mode after the override, so this also shows
        // that the override is not written back to it. The std::string makes the comparison go by
        // text instead of by pointer.
        const double table = c.skill == std::string("1_1_1001") ? 1.2 : 1.1;
        EXPECT_DOUBLE_EQ(For(*c.hero)->GetSkillStats(c.skill).baseStats.scalePower, table) << c.skill;
    }
}

TEST_F(HeroSkillFactoryTest, ScalePowerFollowsRunesSignaturesAndTheArcaneForm) {
    test_support::LogCapture log;
    // Levels count from one into the value lists: power rune level 2 of 1001 picks 1.75 from [1.5,
    // 1.75], and signature level 2 of skill 10 picks 0.75 from [0.25, 0.75].
    loadout.SetRuneLevel(1001, RuneType::Power, 2);
    loadout.SetSignatureSkillLevel(10, 2);
    const auto factory = For(hero11);

    EXPECT_FLOAT_EQ(factory->AdjustScalePower(SkillConfigId("1_1_1001"), 9.0f), 1.75f)
        << "an active skill: equipment power 0 plus its power rune; the origin is not used";
    EXPECT_FLOAT_EQ(factory->AdjustScalePower(SkillConfigId("1_1_10"), 9.0f), 0.75f) << "a signature skill's value";
    EXPECT_FLOAT_EQ(factory->AdjustScalePower(SkillConfigId("1_1_2001"), 9.0f), 9.0f)
        << "neither signature nor active keeps the origin";

    loadout.SetRuneLevel(1008, RuneType::Power, 1);
    const auto arcane = For(hero32);
    // Rune level 1 of 1008 gives 2.5, and 2.0 * 2.5 = 5.0. For this hero the origin does count,
    // even for an active skill, unlike hero 1_1 above.
    EXPECT_FLOAT_EQ(arcane->AdjustScalePower(SkillConfigId("3_2_1001"), 2.0f), 5.0f)
        << "hero 3_2: the origin times the power rune of 1008";
    // Skill 2001 has no row for this hero and is still multiplied, while the passive of hero 1_1
    // kept its origin.
    EXPECT_FLOAT_EQ(arcane->AdjustScalePower(SkillConfigId("3_2_2001"), 2.0f), 5.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(HeroSkillFactoryTest, SkillPowerAddsTheSkillDamageExceptForSignatures) {
    attack.SetCurSkillDamage(40.0f);
    const auto factory = For(hero11);
    // 30 passed in plus 40 of current skill damage gives 70; the signature skill below keeps its
    // 30 although the same damage is set.
    EXPECT_FLOAT_EQ(factory->AdjustSkillPower(SkillConfigId("1_1_1001"), 30.0f), 70.0f);
    EXPECT_FLOAT_EQ(factory->AdjustSkillPower(SkillConfigId("1_1_10"), 30.0f), 30.0f);
}

TEST_F(HeroSkillFactoryTest, OnlyComboAttacksAreSpedUp) {
    const auto factory = For(hero11);
    SkillConfig nonCombo;
    nonCombo.skillStatsId = "1_1_1001";
    nonCombo.animationName = "Skill1";
    // Zero comes back without the animation being needed. The services built by For hold none, so
    // a skill wrongly taken for a combo would throw here.
    EXPECT_FLOAT_EQ(factory->BonusTimeScale(nonCombo), 0.0f);

    // A combo asks the plain factory, which needs the hero's animation.
    SkillConfig combo;
    combo.skillStatsId = "1_1_1";
    combo.animationName = "Attack1";
    EXPECT_EQ(test_support::ThrownBy([&] { factory->BonusTimeScale(combo); }).message, "animation is null");
}

TEST_F(HeroSkillFactoryTest, RelicSkillsTakeTheirNumbersFromTheHerosRelicAtItsEnhancedLevel) {
    struct Case {
        const char* why;
        std::vector<userdata::EquipmentCollectData> relics;
        double scalePower;
        int32_t damageType;
        double skillPower;
    };
    // Scale power rises evenly from minimum to maximum over the enhanced levels. At table level 1,
    // enhanced level 2 of 3 is halfway from 1.0 to 2.0, so 1.5; at table level 2 it is halfway
    // from 3.0 to 5.0, so 4.0. In the third case the winning relic has no exp and gives 3.0: the
    // exp of the losing relic is not carried over.
    const std::vector<Case> cases = {
        {"no relic of the skill: table level 1, enhanced level 1", {RelicWith(7001, 2, 900)}, 1.0, 1, 12},
        {"a relic at level 1 with 40 exp: enhanced level 2", {RelicWith(7000, 1, 40)}, 1.5, 1, 12},
        {"the higher level wins", {RelicWith(7000, 2, 0), RelicWith(7000, 1, 40)}, 3.0, 0, 20},
        {"a later relic wins a tie", {RelicWith(7000, 2, 0), RelicWith(7000, 2, 40)}, 4.0, 0, 20},
    };
    for (const Case& c : cases) {
        config::HeroData carrier{1, 1, 30, nullptr};
        carrier.SetListEquipment(c.relics);
        // The id carries the hero's prefix, but relic rows are keyed by 0_0, the skill number and
        // the table level, so the factory has to translate it.
        const config::AdvancedSkillStats stats = For(carrier)->GetSkillStats("1_1_7000");
        EXPECT_TRUE(stats.baseStats.isActiveSkill) << c.why;
        EXPECT_DOUBLE_EQ(stats.baseStats.scalePower, c.scalePower) << c.why;
        EXPECT_EQ(stats.baseStats.damageType, c.damageType) << c.why;
        EXPECT_DOUBLE_EQ(stats.baseStats.skillPower, c.skillPower) << c.why;
    }

    // Extra stats join in order; a kind met again keeps its first value.
    const config::AdvancedSkillStats withExtras = For(hero11)->GetSkillStats("1_1_7000");
    // Without a relic the enhanced level is 1, so the minimum list applies unchanged. Its three
    // entries become two because duration=9 is dropped after duration=2.
    EXPECT_EQ(withExtras.extraStats.size(), 2u);
    EXPECT_DOUBLE_EQ(withExtras.extraStats.at(config::SkillExtraStatType::duration), 2.0);
    EXPECT_DOUBLE_EQ(withExtras.extraStats.at(config::SkillExtraStatType::hpRecover), 0.1);

    config::HeroData beyondTheTable{1, 1, 30, nullptr};
    // The relic rows stop at level 2. A higher relic level throws instead of falling back to the
    // last row.
    beyondTheTable.SetListEquipment(std::vector{RelicWith(7000, 3, 0)});
    EXPECT_EQ(test_support::ThrownBy([&] { For(beyondTheTable)->GetSkillStats("1_1_7000"); }).message,
              "No ancient skill stat for '0_0_7000' at level 3");
}

TEST_F(HeroSkillFactoryTest, RecordsAreFoundByStatsIdAndTheAdjustmentIsTheHeros) {
    const auto factory = For(hero11);
    EXPECT_EQ(factory->FindSkillConfig("1_1_1001")->skillStatsId, "1_1_1001");
    EXPECT_EQ(test_support::ThrownBy([&] { factory->FindSkillConfig("1_1_1002"); }).message,
              "Cannot find skill config for skill stats id of '1_1_1002'");
    // The cast yields null for any other type, so this checks which class was built. The returned
    // pointer lives only until the end of the statement, which is enough for a null test.
    EXPECT_NE(dynamic_cast<const HeroModifierStatsAdjustment*>(
                  factory->ConstructModifierStatsAdjustment(SkillConfigId("1_1_1001")).get()),
              nullptr);
}

}  // namespace
}  // namespace skills
