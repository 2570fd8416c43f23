/*
 * Runs the melee frame asset check on the shipped content, which must give no finding, and on
 * copies in which one skill of one hero is edited. Each case takes a fresh copy, changes the
 * hero's JSON in place, runs the check on that copy and compares the number and the wording of the
 * findings.
 */
#include "skills/kinds/MeleeFrameCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The tests below address this model by position: skill 28, event frame 2. Reordering its skills
// or frames breaks them.
constexpr const char* kMeleeCheckHero = "templates/Characters/Group_1/1/1_1_Prefab.json";

TEST(MeleeFrameCheckTest, TheShippedMeleeSkillsCastOnlyMeleeHitboxes) {
    const auto findings =
        test_support::RunAssetCheck(MeleeFrameAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(MeleeFrameCheckTest, AMeleeSkillsDamageFrameCastingAShotIsNamedAndAShotOfARangedSkillIsNot) {
    struct Case {
        const char* skillClassName;
        int actionType;
        std::size_t findings;
    };
    // A finding needs both a melee skill class and action type 1: the same class with type 8
    // passes, and so do the ranger classes with type 1. Monster4003Skill1 is reported although its
    // name does not contain Melee, so the name alone cannot decide.
    for (const Case c : {Case{"DefaultMeleeSkill", 1, 1}, Case{"DefaultMeleeSkill", 8, 0},
                         Case{"DefaultRangerSkill", 1, 0}, Case{"Monster4003Skill1", 1, 1},
                         Case{"Monster2000003RangerSkill", 1, 0}}) {
        SCOPED_TRACE(std::string(c.skillClassName) + " " + std::to_string(c.actionType));
        test_support::ContentCopy copy;
        copy.EditJson(kMeleeCheckHero, [&](platform::json::Json& model) {
            platform::json::Json& skill = model["components"][0]["skillConfigs"][28];
            // These checks guard the fixed indexes before anything is edited. A failed ASSERT
            // leaves only the lambda, not the test.
            ASSERT_EQ(skill["skillStatsId"], "1_1_1001");
            ASSERT_EQ(skill["eventFrameConfigs"][2]["eventType"], 0);  // its damage frame
            skill["skillClassName"] = c.skillClassName;
            skill["eventFrameConfigs"][2]["actionFrameConfig"]["actionType"] = c.actionType;
        });
        const auto findings = test_support::RunAssetCheck(MeleeFrameAssetCheck(), copy.Source());
        ASSERT_EQ(findings.size(), c.findings) << test_support::DescribeFindings(findings);
        // With no finding expected there is no findings[0] to read.
        if (c.findings == 0) continue;
        EXPECT_EQ(findings[0].source, "templates/Characters/Group_1/1/1_1_Prefab");
        EXPECT_NE(findings[0].message.find("skill 28 ('1_1_1001'), eventFrameConfigs[2]: the damage frame of melee "
                                           "skill class '" + std::string(c.skillClassName) +
                                           "' casts action type 1, not a melee hitbox"),
                  std::string::npos)
            << findings[0].message;
    }
}

TEST(MeleeFrameCheckTest, AHitboxCentredBehindItsCasterIsNamed) {
    struct Case {
        float x;
        std::size_t findings;
    };
    // Covers both sides and the border: -1.2 is in front, 0 sits on the caster and still passes,
    // and 1.2 is behind and reported.
    for (const Case c : {Case{-1.2f, 0}, Case{0.0f, 0}, Case{1.2f, 1}}) {
        SCOPED_TRACE(c.x);
        test_support::ContentCopy copy;
        copy.EditJson(kMeleeCheckHero, [&](platform::json::Json& model) {
            platform::json::Json& skill = model["components"][0]["skillConfigs"][28];
            ASSERT_EQ(skill["skillStatsId"], "1_1_1001");
            skill["eventFrameConfigs"][2]["actionFrameConfig"]["meleeRelativePositionToCharacter"]["x"] = c.x;
        });
        const auto findings = test_support::RunAssetCheck(MeleeFrameAssetCheck(), copy.Source());
        ASSERT_EQ(findings.size(), c.findings) << test_support::DescribeFindings(findings);
        if (c.findings == 0) continue;
        EXPECT_NE(findings[0].message.find("skill 28 ('1_1_1001'), eventFrameConfigs[2]: the melee hitbox is centred "
                                           "behind its caster (x 1.2; a negative x is in front)"),
                  std::string::npos)
            << findings[0].message;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
