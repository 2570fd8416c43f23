/*
 * Checks the texts that AncientUtils builds for relic skills: single stat values, titles,
 * descriptions and the ranges shown across tiers. Each test reads rows from two small JSON tables
 * and words from a localization service that the fixture registers before the test and removes
 * after it. A skill's exp first becomes an enhanced level through the rarity sheet, that level
 * picks a point between the row's minimum and maximum, and the result is scaled, rounded and put
 * into the translated sentence. The service has to be registered before a title or description is
 * asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../TableFixtures.h"
#include "av/localization/Localization.h"
#include "config/economy/relics/AncientEnhancementConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/fighters/EquipmentSkills.h"
#include "config/registry/ConfigDataError.h"
#include "core/Service.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// One MAGIC material gives 10 exp; the RARE sheet asks 40 exp for enhanced
// level 2 and 60 for level 3.
constexpr const char* kEnhancement = R"({
  "materials": {"MAGIC": {"rarity": "MAGIC", "exp": 10}},
  "rareExp": {"a": {"level": 2, "materialRequire": 4, "materialRarity": "MAGIC"},
              "b": {"level": 3, "materialRequire": 6, "materialRarity": "MAGIC"}}})";

// Skill 7003 in tiers 1 to 3, enhanced levels 1 to 3; tier 2's description
// asks for a value it is never given.
constexpr const char* kRelics = R"({"activeSkillStats": {
  "0_0_7003_1": {"skillId": 7003, "level": 1, "localizeName": "RELIC_EMBER", "localizeDescription": "RELIC_EMBER_DESC",
                 "minScalePower": 1.0, "maxScalePower": 2.2, "minCooldown": 10, "maxCooldown": 5, "maxEnhancedLevel": 3,
                 "minExtraStats": ["hpThreshold=0.25", "duration=2"], "maxExtraStats": ["hpThreshold=0.45", "duration=4"]},
  "0_0_7003_2": {"skillId": 7003, "level": 2, "localizeName": "RELIC_EMBER", "localizeDescription": "RELIC_BROKEN_DESC",
                 "minScalePower": 1.23456, "maxScalePower": 2, "minCooldown": 9, "maxCooldown": 9, "maxEnhancedLevel": 3,
                 "minExtraStats": ["hpThreshold=0.3", "duration=2"], "maxExtraStats": ["hpThreshold=0.3", "duration=2"]},
  "0_0_7003_3": {"skillId": 7003, "level": 3, "localizeName": "RELIC_EMBER", "localizeDescription": "RELIC_EMBER_DESC",
                 "minScalePower": 1.5, "maxScalePower": 3, "minCooldown": 8, "maxCooldown": 4, "maxEnhancedLevel": 3,
                 "minExtraStats": ["hpThreshold=0.35", "duration=3"], "maxExtraStats": ["hpThreshold=0.5", "duration=5"]}},
  "statConfig": {"hpThreshold": {"key": "hpThreshold", "multiply": 100, "roundDigits": 1, "extra": "%"},
                 "duration": {"key": "duration", "multiply": 1, "roundDigits": 0, "extra": " s"}}})";

// The rows name a description such as RELIC_EMBER_DESC, but the text comes from the term with _NEW
// added, so both keys must change together. Named placeholders take the extra stats and may
// repeat; {0} is the power in percent and {1} the cooldown.
constexpr const char* kTerms =
    "RELIC_EMBER = Ember\n"
    "RELIC_EMBER_DESC_NEW = Below {hpThreshold} HP ({hpThreshold}) for {duration}: {0}% power every {1}s\n"
    "RELIC_BROKEN_DESC_NEW = Heals {2}\n"
    "LV = Lv\n";

// The tables are members, so they are loaded afresh for each test. The localization is global
// state, which is why it is set and unset around every test instead of being kept here.
class AncientTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        av::TermTable terms;
        terms.AddLanguage({"English", "en"}, kTerms, "English.txt");
        core::Service::Set(std::make_shared<av::Localization>(std::move(terms)));
    }
    void TearDown() override { core::Service::Unset<av::Localization>(); }

    std::shared_ptr<const AncientEnhancementConfig> enhancement = LoadTable<AncientEnhancementConfig>(kEnhancement);
    std::shared_ptr<const AncientEquipmentConfig> relics = LoadTable<AncientEquipmentConfig>(kRelics);
};

// The stat is multiplied first and rounded afterwards, so roundDigits counts decimals of the
// displayed number, not of the stored one.
TEST_F(AncientTextsTest, AStatValueIsScaledRoundedHalfAwayFromZeroAndWrittenWithoutTrailingZeros) {
    struct Case {
        SkillExtraStatConfig settings;
        double stat;
        // Only when this is true is the settings' extra text, such as "%", put after the number.
        bool hasExtra;
        const char* text;
    };
    // 0.12345 * 100 is 12.345, which one digit makes 12.3. The pair at 0.125 gives exactly 12.5
    // and -12.5, so rounding to even would show 12 and rounding upward would show -12. The large
    // value guards against exponent notation.
    const Case cases[] = {
        {{"", "", 100, 1, "%"}, 0.12345, true, "12.3%"},
        {{"", "", 100, 0, "%"}, 0.125, false, "13"},
        {{"", "", 100, 0, "%"}, -0.125, false, "-13"},
        {{"", "", 1, 2, " s"}, 3.0, true, "3 s"},
        {{"", "", 1, 2, " s"}, 1234567.5, false, "1234567.5"},
        // A stat type without settings multiplies by 0.
        {{}, 7.5, true, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AncientUtils::FormatStatValue(c.settings, c.stat, c.hasExtra), c.text) << c.stat;
    }
}

TEST_F(AncientTextsTest, TitleAndDescriptionShowTheTruncatedEnhancedLevel) {
    // 50 exp is enhanced level 2.17: the values stand halfway between the
    // row's minimum and maximum, and the fraction moves nothing.
    const ChargedAncientSkill skill(7003, 1, 0, 50, Rarity::RARE);
    // 50 exp pays the 40 for level 2 and leaves 10 of 60, and the cut to 2 gives (2 - 1) / (3 - 1)
    // = 0.5.
    EXPECT_EQ(AncientUtils::GetSkillFullTitle(*relics, *enhancement, skill), "Ember [FFED00FF]T1 - Lv 2");
    // Both settings of the flag must give the same text for this skill.
    for (bool full : {true, false}) {
        // At 0.5 the threshold is 0.25 + 0.5 * 0.2 = 0.35, shown as 35. The duration is 3, the
        // power 1.6 or 160%, and the cooldown falls from 10 to 7.5. Stats inside a description
        // come without their extra text, so the term has to supply any unit itself.
        EXPECT_EQ(AncientUtils::GetSkillDesc(*relics, *enhancement, skill, full),
                  "Below 35 HP (35) for 3: 160% power every 7.5s");
    }
    EXPECT_DOUBLE_EQ(AncientUtils::GetSkillPower(*relics, *enhancement, skill), 160);
    // The power in percent keeps two decimals, rounded half away from zero.
    const ChargedAncientSkill tierTwo(7003, 2, 0, 0, Rarity::RARE);
    // 1.23456 * 100 is 123.456, which becomes 123.46. With no exp the skill is at enhanced level
    // 1, so the row's maximum of 2 has no effect.
    EXPECT_DOUBLE_EQ(AncientUtils::GetSkillPower(*relics, *enhancement, tierTwo), 123.46);
    EXPECT_EQ(AncientUtils::GetSkillFullTitle(*relics, *enhancement, tierTwo), "Ember [FFED00FF]T2 - Lv 1");
    // A translation that does not take the values is shown as written.
    EXPECT_EQ(AncientUtils::GetSkillDesc(*relics, *enhancement, tierTwo, true), "Heals {2}");
    // A skill without its row is a fault of the tables, named.
    const ChargedAncientSkill missing(7009, 1, 0, 0, Rarity::RARE);
    // A title or description cannot be built without a row, so both throw here, unlike
    // GetActiveSkillStat, which answers a missing row with null.
    EXPECT_THROW(AncientUtils::GetSkillFullTitle(*relics, *enhancement, missing), ConfigDataError);
    EXPECT_THROW(AncientUtils::GetSkillDesc(*relics, *enhancement, missing, true), ConfigDataError);
}

// The range is read at enhanced level 1, so it joins the minimum values of the two tiers' rows and
// leaves their maximums out.
TEST_F(AncientTextsTest, ATierRangeShowsBothEndsWhereTheyDiffer) {
    // The tiers come from the arguments and not from this skill's own level 1: the last case below
    // still shows tier 3's values.
    const ChargedAncientSkill skill(7003, 1, 0, 0, Rarity::RARE);
    struct Case {
        EquipmentTier min;
        EquipmentTier max;
        const char* title;
        const char* description;
    };
    // Tier 1 starts at 0.25, 2, 1.0 and 10, tier 3 at 0.35, 3, 1.5 and 8. Ends stand in tier
    // order, not by size, so the cooldown reads 10~8. In the title, [-] closes the first colour
    // before the tilde.
    const Case cases[] = {
        {EquipmentTier::ONE, EquipmentTier::THREE, "Ember [FFED00FF]T1[-]~[FFED00FF]T3 - Lv 1",
         "Below 25~35 HP (25~35) for 2~3: 100~150% power every 10~8s"},
        {EquipmentTier::ONE, EquipmentTier::ONE, "Ember [FFED00FF]T1 - Lv 1",
         "Below 25 HP (25) for 2: 100% power every 10s"},
        // A single tier reads as tier 1 in the title whatever it is.
        {EquipmentTier::THREE, EquipmentTier::THREE, "Ember [FFED00FF]T1 - Lv 1",
         "Below 35 HP (35) for 3: 150% power every 8s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AncientUtils::GetSkillFullTitleMinMaxTierAtLevel1(*relics, *enhancement, skill, c.min, c.max),
                  c.title);
        EXPECT_EQ(AncientUtils::GetSkillMinMaxTierAtLevel1Desc(*relics, *enhancement, skill, c.min, c.max),
                  c.description);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
