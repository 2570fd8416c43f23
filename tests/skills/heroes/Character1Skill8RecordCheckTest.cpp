#include "skills/heroes/Character1Skill8RecordCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

constexpr const char* kSlashHero = "templates/Characters/Group_1/1/1_1_Prefab.json";

TEST(Character1Skill8RecordCheckTest, TheShippedShadowSlashRecordPasses) {
    const auto findings = test_support::RunAssetCheck(Character1Skill8RecordAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(Character1Skill8RecordCheckTest, UnreadableSlashesAndMissingFramesAreNamed) {
    using Edit = std::function<void(platform::json::Json& skill)>;
    // Drops the frames of that event type.
    const auto without = [](int eventType) {
        return [eventType](platform::json::Json& skill) {
            platform::json::Json kept = platform::json::Json::array();
            for (const platform::json::Json& frame : skill["eventFrameConfigs"]) {
                if (frame["eventType"] != eventType) kept.push_back(frame);
            }
            skill["eventFrameConfigs"] = kept;
        };
    };
    struct Case {
        const char* name;
        Edit edit;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a misspelt direction",
         [](platform::json::Json& skill) {
             skill["extras"] = R"({"numberOfSlash": 1, "slashes": [{"direction": "Upright"}]})";
         },
         "Unknown slash direction 'Upright'"},
        {"a slash frame past the damage frames",
         [](platform::json::Json& skill) {
             skill["extras"] = R"({"numberOfSlash": 2, "orderOfSlashDamageFrame": 9})";
         },
         "its 2 slashes need damage frame 9, and it has 4 damage frames"},
        {"no shadow effect", without(1), "need an effect frame whose template carries Character1Skill8HeroShadowVfxTag"},
        {"no dash", without(4), "it has no move frame for its dash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ContentCopy copy;
        copy.EditJson(kSlashHero, [&](platform::json::Json& model) {
            for (platform::json::Json& skill : model["components"][0]["skillConfigs"]) {
                if (skill["skillStatsId"] == "1_1_1008") c.edit(skill);
            }
        });
        const auto findings = test_support::RunAssetCheck(Character1Skill8RecordAssetCheck(), copy.Source());
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_NE(findings[0].message.find("('1_1_1008')"), std::string::npos) << findings[0].message;
        EXPECT_NE(findings[0].message.find(c.fault), std::string::npos) << findings[0].message;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
