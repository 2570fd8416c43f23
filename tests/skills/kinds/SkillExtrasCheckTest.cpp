/*
 * Runs the asset check for skill extras over the shipped content and over copies in which one
 * hero's skill record has been edited. Each edit puts another class name or extras text into the
 * same record, and the resulting findings are compared by count, source and message. The shipped
 * content has to come out without findings, which is what lets an edited copy blame a finding on
 * its edit.
 */
#include "skills/kinds/SkillExtrasCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// The hero file whose record '4_1_1005' the tests rewrite. Findings name this same path without
// its .json ending, so a change here also needs the expected sources below changed.
constexpr const char* kExtrasCheckHero = "templates/Characters/Group_4/1/4_1_Prefab.json";

TEST(SkillExtrasCheckTest, TheShippedSkillsExtrasReadIntoTheirClassesRecords) {
    // The baseline for the other tests: they expect exactly one finding after one edit, which
    // holds only while the untouched content yields none.
    const auto findings =
        test_support::RunAssetCheck(SkillExtrasAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(SkillExtrasCheckTest, ExtrasThatDoNotReadAndAnAuraWithoutIntervalAreNamed) {
    // One row is one content copy: the class and extras written into the record, and the outcome
    // expected from the check.
    struct Case {
        const char* skillClassName;
        const char* extras;
        // A part of the expected message, searched for as a substring. For values that do not
        // decode it is the name of the record type; for values that decode but break a rule it is
        // the rule's own wording.
        const char* fault;  // none: no finding
    };
    // Rows often come in pairs on both sides of a rule. Vertical speeds from -9 to -7 pass, while
    // -2 to 3 is refused because the range contains 0. An aura of duration 3 and interval 1
    // passes, while duration 0.5 with interval 1 is refused as shorter. Some outcomes depend on
    // the hero's record as well, such as its damage and effect frames, so changing that record can
    // change the expected faults.
    const std::vector<Case> cases = {
        {"DefaultAuraSkill", R"({"auraInterval": 0.5, "activeFrame": 0, "duration": 2})", nullptr},
        {"DefaultAuraSkill", R"({"auraInterval": 0})", "its auraInterval 0 is not above 0"},
        {"DefaultAuraSkill", R"({"auraInterval": -1})", "its auraInterval -1 is not above 0"},
        {"DefaultAuraSkill", "", "its auraInterval 0 is not above 0"},
        {"DefaultAuraSkill", R"({"auraInterval": "1"})", "DefaultAuraSkill.SkillInfo"},
        {"DoubleJumpSkill", "", nullptr},
        {"DoubleJumpSkill", R"({"animation": "Jump2"})", nullptr},
        {"DoubleJumpSkill", "{broken", "DoubleJumpSkill.DoubleJumpInfo"},
        {"Character1Skill5", R"({"phase1StartTime": 0.1, "phase1Anim": "Run"})", nullptr},
        {"Character1Skill5", R"({"phase2DurationInSeconds": "long"})", "Character1Skill5MovementInfo"},
        {"Character1Skill7", R"({"numberOfProjectile": 5, "scaleFrom": {"x": 0.5, "y": 0.5}})", nullptr},
        {"Character1Skill7", R"({"scaleTo": 2})", "Character1Skill7.Info"},
        {"Ancient7004Skill", R"({"auraInterval": 1, "activeFrame": 0, "duration": 3})", nullptr},
        {"Ancient7004Skill", R"({"auraInterval": 1, "duration": 0.5})",
         "its duration 0.5 is shorter than its auraInterval 1"},
        {"Ancient7004Skill", R"({"duration": 3})", "its auraInterval 0 is not above 0"},
        {"Character2Skill2", R"({"gravity": -10})", "it has no move frame"},
        {"Character2Skill2", R"({"gravity": "down"})", "Character2Skill2Info"},
        {"Character2Skill3", R"({"castingAnimationOnAir": "Skill3_Air"})", nullptr},
        {"Character2Skill4", R"({"castingAnimationOnAir": 3})", "Character2.AirCastingInfo"},
        {"Character2Skill5",
         R"({"numberOfProjectile": [2, 4], "frame": [3, 9], "velocity": [{"x": 2, "y": -9}, {"x": 4, "y": -7}]})",
         nullptr},
        {"Character2Skill5",
         R"({"numberOfProjectile": [2, 4], "frame": [3, 9], "velocity": [{"x": 2, "y": -2}, {"x": 4, "y": 3}]})",
         "its vertical speeds from -2 to 3 may be 0"},
        {"Character2Skill5",
         R"({"numberOfProjectile": [2, 4], "frame": [3, 9], "velocity": [{"x": 2, "y": 0}, {"x": 4, "y": 0}]})",
         "its vertical speeds from 0 to 0 may be 0"},
        {"Character2Skill5",
         R"({"numberOfProjectile": [2, 4], "frame": [3, 9], "velocity": [{"x": 2, "y": -9}, {"x": 4, "y": -7}],
             "density": 0})",
         "its density 0 leaves the rain no landing point"},
        {"Character2Skill5", R"({"numberOfProjectile": [2], "frame": [3, 9]})", "need two entries each"},
        {"Character2Skill8", R"({"interval": 0.3, "autoFindTargetMode": "Random"})", nullptr},
        {"Character2Skill8", R"({"interval": 0, "autoFindTargetMode": "Nearest"})", "its interval 0 is not above 0"},
        {"Character2Skill8", R"({"interval": 0.3})", "'' is no target search mode"},
        {"Character4Dash", R"({"inairDashAnimationName": "Dash_Air"})", nullptr},
        {"Character4Dash", "{broken", "Character4Dash.Character4DashInfo"},
        {"Character4Skill2", R"({"phase1StartTime": "soon"})", "Character4Skill2.Character4Skill2MovementInfo"},
        {"Character4Skill8", R"({"autoFindTargetMode": "Random"})", nullptr},
        {"Character4Skill8", "", nullptr},
        {"Character4Skill8", R"({"autoFindTargetMode": "Farthest"})", "'Farthest' is no target search mode"},
        {"Monster3005ChaseSkill", R"({"speed": 4, "minPeriod": 0.5, "maxPeriod": 1})", nullptr},
        {"Monster3005ChaseSkill", "", nullptr},
        {"Monster3005ChaseSkill", R"({"randomDensity": 1.5})", "Monster3005ChaseSkill.SkillInfo"},
        {"Monster4101Skill1", R"({"trajectories": [{"offsetDistance": 1}]})", nullptr},
        {"Monster4101Skill1", R"({"trajectories": 3})", "Monster4101Skill1.SkillInfo"},
        {"Monster4005Skill2", R"({"spawnIntervalMode": "Sequential"})", "Monster4005Skill2.SkillInfo"},
        // The hero's skill holds fewer than the three damage frames a column strikes with.
        {"Monster9100Skill3", R"({"columnCount": 3})", "damage frames, and every column strikes with 3"},
        {"Monster75012Skill2", R"({"projectileCount": 7})", nullptr},
        {"Monster75012Skill2", "", "its projectileCount 0 leaves the ring without a slot"},
        // A gate that fires needs slots; the hero's record holds no effect
        // frames for the gates' two effects.
        {"Monster3100Skill1", R"({"gates": [{"projectileCount": 3, "spawnerCount": 0}]})",
         "gate 0 fires 3 shots from 0 slots"},
        {"Monster3100Skill1", R"({"gates": [{"projectileCount": 3, "spawnerCount": 2}]})", "two effect frames"},
        {"Monster3100Skill1", "", nullptr},
        {"Monster4200Skill2", R"({"triggerSubSkill": "4_1_1005"})", "'4_1_1005' is the skill itself"},
        {"Monster4200Skill2", R"({"triggerSubSkill": "4_1_1001"})", nullptr},
        {"Monster4200Skill4", R"({"maxForm": {"size": {"x": 2, "y": 1}}})",
         "its transformationTime 0 is not above 0"},
        {"Monster4200Skill4", R"({"maxForm": {"size": {"x": 2, "y": 1}}, "transformationTime": 0.5})", nullptr},
        {"Monster4200Skill4", R"({"transformationTime": 0})", nullptr},
        {"Monster4200PassiveSkill", R"({"stack": "five"})", "Monster4200PassiveSkill.SkillInfo"},
        // The hero's record holds a damage frame and no effect frame.
        {"Monster75002Skill1", R"({"targetBodypart": "Tail"})", "its targetBodypart 'Tail' is none of Head, Body"},
        {"Monster75002Skill1", R"({"targetBodypart": "Feet"})", "it has no bone-following frame for its beam"},
        {"Monster75005Skill2", "", "it has no slash to draw its slashes from"},
        {"Monster75005Skill2", R"({"slashes": [{"direction": "Up"}]})", "it has no effect frame for the slashes"},
        {"Monster75009Skill1", R"({"prefix": "Skill1_", "fromIndex": 1, "toIndex": 3})", nullptr},
        {"Monster75009Skill1", R"({"fromIndex": 3, "toIndex": 1})", "its fromIndex 3 is above its toIndex 1"},
        {"Monster75009Skill2", R"({"phase1": {"shots": [{"startFrame": 0.2}]}})",
         "its shots have no trajectory to curve on"},
        {"Monster75009Skill2", R"({"phase1": {"shots": [{"startFrame": 0.2}]}, "phase2": {"trajectories": [{}]}})",
         nullptr},
        {"Monster75003Skill2", R"({"whenDashHitFastforwardTo": "soon"})", "Monster75003Skill2.Info"},
        // A class that reads no extras is not asked.
        {"DefaultMeleeSkill", "{broken", nullptr},
    };
    for (const Case& c : cases) {
        // Every row runs through the same assertions, so the class and extras are attached to any
        // failure to tell which row it came from.
        SCOPED_TRACE(std::string(c.skillClassName) + " " + c.extras);
        // A new copy for every row, so an edit of one row cannot add a finding to the next.
        test_support::ContentCopy copy;
        copy.EditJson(kExtrasCheckHero, [&](platform::json::Json& model) {
            // Both this and the loop variable are references, since the edit has to change the
            // model itself; a copied value would leave the content as shipped.
            platform::json::Json& skills = model["components"][0]["skillConfigs"];
            for (platform::json::Json& skill : skills) {
                // Only this record is edited. If no record matched, the copy would equal the
                // shipped content and give no finding, so the rows that expect a fault also prove
                // that the edit took place.
                if (skill["skillStatsId"] != "4_1_1005") continue;
                skill["skillClassName"] = c.skillClassName;
                // The extras are stored as a JSON string, not as nested JSON. A text such as
                // '{broken' therefore leaves the hero file itself readable, and the fault appears
                // only when the extras are decoded.
                skill["extras"] = c.extras;
            }
        });
        const auto findings = test_support::RunAssetCheck(SkillExtrasAssetCheck(), copy.Source());
        // Rows without a fault must give no finding at all, and they leave the loop here because
        // the checks below index the first finding.
        if (c.fault == nullptr) {
            EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
            continue;
        }
        // An assertion that ends the test, not an expectation: the lines below read findings[0],
        // which must exist. The exact count also shows that one bad record is reported once.
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_EQ(findings[0].source, "templates/Characters/Group_4/1/4_1_Prefab");
        // The message has to name the record and its class, so that whoever edits the content can
        // find the row; the specific reason is checked separately below.
        EXPECT_NE(findings[0].message.find("('4_1_1005'): the extras of skill class '" + std::string(c.skillClassName) +
                                           "' are refused"),
                  std::string::npos)
            << findings[0].message;
        EXPECT_NE(findings[0].message.find(c.fault), std::string::npos) << findings[0].message;
    }
}

// An unknown class is reported with a wording of its own, not as refused extras.
TEST(SkillExtrasCheckTest, ARecordNamingAnUnknownClassIsNamedWithItsFileAndRow) {
    test_support::ContentCopy copy;
    copy.EditJson(kExtrasCheckHero, [](platform::json::Json& model) {
        for (platform::json::Json& skill : model["components"][0]["skillConfigs"]) {
            // One letter short of 'Monster3005ChaseSkill', a class the check does know, so a near
            // match must not be accepted. The record's extras stay as they were.
            if (skill["skillStatsId"] == "4_1_1005") skill["skillClassName"] = "Monster3005ChaseSkil";
        }
    });
    const auto findings = test_support::RunAssetCheck(SkillExtrasAssetCheck(), copy.Source());
    ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
    EXPECT_EQ(findings[0].source, "templates/Characters/Group_4/1/4_1_Prefab");
    EXPECT_NE(findings[0].message.find("('4_1_1005'): the skill class 'Monster3005ChaseSkil' is unknown"),
              std::string::npos)
        << findings[0].message;
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
