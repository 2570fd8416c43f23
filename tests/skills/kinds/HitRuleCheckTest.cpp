/*
 * Runs the hit rule check over game content and compares its findings with what was put into that
 * content. The shipped content must give no findings, and this baseline is what lets the other
 * tests expect exactly one after a single edit. Those tests change one hero file in a copy of the
 * content, run the check on the copy and match the place and reason in the message.
 */
#include "skills/kinds/HitRuleCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "skills/assembly/records/RecordTestTexts.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using record_test::Hint;

// Both parameterized tests edit this one model; its skill rows are addressed by index, so they
// depend on the order of the shipped records.
constexpr const char* kHero = "templates/Characters/Group_1/1/1_1_Prefab.json";

using test_support::DescribeFindings;

// Shared by the tests so that shipped content and edited copies go through the same check.
std::vector<config::ContentFinding> CheckRules(const config::ContentSource& content) {
    return test_support::RunAssetCheck(HitRuleAssetCheck(), content);
}

TEST(HitRuleCheckTest, TheShippedRulesPass) {
    const auto findings = CheckRules(test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings);
}

// One faulty rule and the message it must cause. The message holds only the reason; the test puts
// the skill row and rule index in front of it. The name becomes part of the test's name, so it may
// hold no spaces or punctuation.
struct BrokenRuleCase {
    std::string name;
    Json rule;
    std::string message;
};

class HitRuleCheckFindsTest : public ::testing::TestWithParam<BrokenRuleCase> {};

// The rule is added to the hero's first active skill, row 28 of its records.
TEST_P(HitRuleCheckFindsTest, ABrokenRuleIsNamedByFileSkillRowAndRule) {
    const BrokenRuleCase& c = GetParam();
    test_support::ContentCopy copy;
    // Filled in by the edit below, because the position of the added rule depends on how many
    // rules the shipped skill already has.
    std::size_t ruleIndex = 0;
    copy.EditJson(kHero, [&](Json& model) {
        Json& skill = model["components"][0]["skillConfigs"][28];
        // Ties row 28 to the skill id used in the expected message, so reordered records show up
        // here and not as a puzzling mismatch later.
        ASSERT_EQ(skill["skillStatsId"], "1_1_1001");
        // The size must be read before the push: with two rules present, the new one lands at
        // index 2 and is reported as modifierConfigs[2].
        ruleIndex = skill["modifierConfigs"].size();
        skill["modifierConfigs"].push_back(c.rule);
    });
    const auto findings = CheckRules(copy.Source());
    ASSERT_EQ(findings.size(), 1u) << DescribeFindings(findings);
    // A finding names its source without the .json ending that the edited path carries.
    EXPECT_EQ(findings[0].source, "templates/Characters/Group_1/1/1_1_Prefab");
    const std::string where = "skill 28 ('1_1_1001'), modifierConfigs[" + std::to_string(ruleIndex) + "]: ";
    EXPECT_NE(findings[0].message.find(where + c.message), std::string::npos) << findings[0].message;
}

// Builds the JSON text of a typed config: member "buffConfig" with value {} gives
// {"buffConfig":{"__type__":"...","__value__":{}}}. The value is inserted as it stands, so it must
// itself be valid JSON text and not a bare word.
std::string Wrapped(const std::string& member, const std::string& className, const std::string& value) {
    return R"({")" + member + R"(":{"__type__":")" + Hint(className) + R"(","__value__":)" + value + "}}";
}

// The rows share trigger type 0 and differ in the modifier type and its config, so a finding comes
// from that pairing. The config strings are JSON kept as text inside the rule's JSON.
INSTANTIATE_TEST_SUITE_P(
    HitRules, HitRuleCheckFindsTest,
    ::testing::Values(
        BrokenRuleCase{"ABuffOfAnotherKind",
                       Json{{"triggerType", 0},
                            {"modifierType", 7},
                            {"configString", Wrapped("buffConfig", "AttackBuffConfig", R"({"type":"Attack"})")}},
                       "a Burn rule needs a BurnBuffConfig in configString, not one of type 'Attack'"},
        BrokenRuleCase{"ABleedOfNoDamageType",
                       Json{{"triggerType", 0},
                            {"modifierType", 24},
                            {"configString",
                             Wrapped("buffConfig", "BleedBuffConfig", R"({"type":"Bleed","damageType":"Wet"})")}},
                       "bleed damage type 'Wet' is no DamageType"},
        BrokenRuleCase{"ACameraEffectAHitCannotPlay",
                       Json{{"triggerType", 0},
                            {"modifierType", 8},
                            {"cameraFxConfigString",
                             Wrapped("cameraFxConfig", "CameraCinematicMoveToRelativePositionConfig", "{}")}},
                       "Cannot play camera fx of type CinematicMoveToRelativePosition"},
        BrokenRuleCase{"ACastSkillOrderBeyondTheActiveSkills",
                       Json{{"triggerType", 0}, {"modifierType", 15}, {"castSkillConfigString", R"({"skillOrder":9})"}},
                       "cast-skill order 9 names no active skill slot (the fighter has 8)"}),
    [](const auto& info) { return info.param.name; });

// With keepRules the hitbox keeps its shipped on-hit rules; without it they are emptied. A finding
// is expected only in the first case, since a hitbox that never triggers does no harm when it has
// no rules to lose.
struct UntriggeredHitboxCase {
    std::string name;
    bool keepRules;
    bool found;
};

class HitRuleCheckUntriggeredHitboxTest : public ::testing::TestWithParam<UntriggeredHitboxCase> {};

// The hero's first combo hit (row 0, frame 0) is made not to trigger on hit.
TEST_P(HitRuleCheckUntriggeredHitboxTest, RulesOnAHitboxThatNeverTriggersAreFound) {
    const UntriggeredHitboxCase& c = GetParam();
    test_support::ContentCopy copy;
    copy.EditJson(kHero, [&](Json& model) {
        Json& frame = model["components"][0]["skillConfigs"][0]["eventFrameConfigs"][0]["actionFrameConfig"];
        frame["shouldTriggerOnHitTarget"] = false;
        // Replaced by an empty array and not removed, so the member keeps its shape.
        if (!c.keepRules) frame["hitboxModifiersConfig"]["modifierConfigs"] = Json::array();
    });
    const auto findings = CheckRules(copy.Source());
    if (!c.found) {
        EXPECT_TRUE(findings.empty()) << DescribeFindings(findings);
        return;
    }
    ASSERT_EQ(findings.size(), 1u) << DescribeFindings(findings);
    EXPECT_NE(findings[0].message.find("skill 0 ('1_1_1'), eventFrameConfigs[0].actionFrameConfig: its hitbox's "
                                       "on-hit rules never apply: shouldTriggerOnHitTarget is false"),
              std::string::npos)
        << findings[0].message;
}

INSTANTIATE_TEST_SUITE_P(Hitboxes, HitRuleCheckUntriggeredHitboxTest,
                         ::testing::Values(UntriggeredHitboxCase{"WithItsKnockback", true, true},
                                           UntriggeredHitboxCase{"WithoutRules", false, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
