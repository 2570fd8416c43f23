/*
 * Runs the skill record check against real game content, both untouched and damaged on purpose.
 * The shipped content has to give no finding, and one hero model is also instantiated through the
 * engine to confirm that a known skill decodes to its intended events. The fault test takes a new
 * content copy per case, changes one value in the JSON, runs the check and looks for a message
 * that locates the fault by template, skill index, stats id and field path. The last test removes
 * a model altogether and expects this check to stay silent about it.
 */
#include "skills/assembly/records/SkillRecordCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ContentCopy;

constexpr const char* kHero = "templates/Characters/Group_1/1/1_1_Prefab.json";
constexpr const char* kHeroSource = "templates/Characters/Group_1/1/1_1_Prefab";

std::vector<config::ContentFinding> Check(const config::ContentSource& content) {
    return test_support::RunAssetCheck(SkillRecordAssetCheck(), content);
}

std::string Describe(const std::vector<config::ContentFinding>& findings) { return test_support::DescribeFindings(findings); }

// Edits one skill of the hero's active records, found by its stats id.
void EditHeroSkill(ContentCopy& copy, const std::string& statsId, const std::function<void(Json&)>& edit) {
    // Skills are matched by id rather than by index, and a match does not end the loop. An id that
    // matches nothing leaves the copy unchanged, so a fault case with a stale id fails later for
    // want of its finding.
    copy.EditJson(kHero, [&](Json& model) {
        for (Json& skill : model["components"][0]["skillConfigs"]) {
            if (skill["skillStatsId"] == statsId) edit(skill);
        }
    });
}

TEST(SkillRecordCheckTest, TheShippedRecordsPass) {
    const auto findings = Check(test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(SkillRecordCheckTest, RisingSlashIsAuthoredAsDesigned) {
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets(std::filesystem::path(GAME_SOURCE_DIR) / "data", queue);
    // The model carries more than its records: it is built with every
    // component a fighter's model may hold.
    const auto registry = SkillRecordComponentRegistry(assets);
    // The scene is built on the registry and declared after it, so it is destroyed first.
    platform::engine::Scene scene(*registry);
    const auto made = platform::engine::InstantiateTemplate(assets, scene, "Characters/Group_1/1/1_1_Prefab");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* active = made.Value()->GetComponent<ActiveSkillEventFrameConfig>();
    ASSERT_NE(active, nullptr);
    const SkillConfig& skill = active->FindSkillConfigBySkillStatsId("1_1_1001");
    EXPECT_EQ(skill.skillClassName, "DefaultMeleeSkill");
    const auto damages = skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Damage));
    // The size is asserted before the first element is used, because a failed ASSERT leaves the
    // test while an EXPECT would go on to index an empty list.
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages[0]->frame, 15);
    EXPECT_EQ(damages[0]->actionFrameConfig.hitboxModifiersConfig.modifierConfigs[0].ModifierTypeValue(),
              records::ModifierType::Stun);
    const auto buffs = skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Buff));
    ASSERT_EQ(buffs.size(), 1u);
    const auto* attack = dynamic_cast<const AttackBuffConfig*>(buffs[0]->BuffConfig());
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->bonus, 0.2f);
    EXPECT_FLOAT_EQ(attack->duration, 5.0f);
    const auto cameras = skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::CameraFx));
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_NE(dynamic_cast<const CameraShakeConfig*>(cameras[0]->cameraFxConfig.get()), nullptr);
    const auto effects = skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Vfx));
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->VfxAssetPaths().size(), 2u);
    EXPECT_NE(made.Value()->GetComponent<PassiveSkillEventFrameConfig>(), nullptr);
}

TEST(SkillRecordCheckTest, EachFaultNamesTheTemplateSkillAndField) {
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        // A substring of the expected message, so a case may state the whole location or just its
        // tail. Indices count from zero: skill 28 is the hero's twenty-ninth skill, and
        // eventFrameConfigs[1] its second event.
        std::string mention;
    };
    const Case cases[] = {
        {"an effect path without a template",
         [](ContentCopy& copy) {
             // The field is a semicolon-separated list. The expected message names 'Effect/A'
             // alone, so the list has to be split before the templates are looked up.
             EditHeroSkill(copy, "1_1_1001", [](Json& skill) { skill["eventFrameConfigs"][1]["vfxAssetPath"] = "Effect/A;Effect/B"; });
         },
         "node '1_1_Prefab', skill 28 ('1_1_1001'), eventFrameConfigs[1].vfxAssetPath: no template 'Effect/A'"},
        {"a projectile without a template",
         [](ContentCopy& copy) {
             copy.EditJson("templates/Characters/Group_1002/2/1002_2_Prefab.json", [](Json& model) {
                 // The projectile record is JSON text held inside a JSON string, so the whole
                 // string is replaced instead of one nested member.
                 model["components"][0]["skillConfigs"][0]["eventFrameConfigs"][0]["actionFrameConfig"]
                      ["rangerProjectileConfigString"] = R"({"rangerProjectileAssetPath":"Effect/Projectile/Rock"})";
             });
         },
         "skill 0 ('1002_2_1'), eventFrameConfigs[0].actionFrameConfig.rangerProjectileConfigString: no template "
         "'Effect/Projectile/Rock'"},
        {"an unknown type hint",
         [](ContentCopy& copy) {
             EditHeroSkill(copy, "1_1_1001", [](Json& skill) {
                 skill["eventFrameConfigs"][3]["cameraFxConfigString"] = R"({"cameraFxConfig":{"__type__":"Shake","__value__":{}}})";
             });
         },
         "at node '1_1_Prefab': skill 28 ('1_1_1001'): eventFrameConfigs[3]: cameraFxConfigString: Type 'Shake' is not a "
         "registered subtype of 'CameraFxConfig'"},
        {"an event type out of range",
         [](ContentCopy& copy) { EditHeroSkill(copy, "1_1_1", [](Json& skill) { skill["eventFrameConfigs"][1]["eventType"] = 21; }); },
         "skill 0 ('1_1_1'), eventFrameConfigs[1].eventType: 21 is no EventType"},
        {"a rule kind out of range",
         [](ContentCopy& copy) { EditHeroSkill(copy, "1_1_500", [](Json& skill) { skill["modifierConfigs"][0]["modifierType"] = 52; }); },
         "modifierConfigs[0].modifierType: 52 is no ModifierType"},
        {"a ranged hit without its projectile",
         [](ContentCopy& copy) {
             EditHeroSkill(copy, "1_1_1003", [](Json& skill) {
                 skill["eventFrameConfigs"][0]["actionFrameConfig"]["rangerProjectileConfigString"] = "";
             });
         },
         "eventFrameConfigs[0].actionFrameConfig: a ranged hit without rangerProjectileConfigString"},
        {"a skill of another model",
         [](ContentCopy& copy) { EditHeroSkill(copy, "1_1_2", [](Json& skill) { skill["skillStatsId"] = "2_1_2"; }); },
         "skill 1 ('2_1_2'), skillStatsId: not a skill key of 1_1 (\"1_1_<number>\")"},
        {"skills out of number order",
         [](ContentCopy& copy) { EditHeroSkill(copy, "1_1_3", [](Json& skill) { skill["skillStatsId"] = "1_1_1"; }); },
         "skill 2 ('1_1_1'), skillStatsId: skill number 1 after 2"},
        {"a buff whose kind is not its class",
         [](ContentCopy& copy) {
             EditHeroSkill(copy, "1_1_1001", [](Json& skill) {
                 std::string text = skill["eventFrameConfigs"][0]["buffString"];
                 // The length 15 is exactly that of the searched text: 6 for the quoted key, 1 for
                 // the colon and 8 for the quoted value. If the stored text no longer held it,
                 // find would return npos and replace would throw std::out_of_range.
                 text.replace(text.find(R"("type":"Attack")"), 15, R"("type":"Def")");
                 skill["eventFrameConfigs"][0]["buffString"] = text;
             });
         },
         "eventFrameConfigs[0].buffString: "},
    };
    for (const Case& c : cases) {
        // A new copy per case keeps one case's damage from producing findings in the next.
        ContentCopy copy;
        c.breakIt(copy);
        const auto findings = Check(copy.Source());
        bool found = false;
        // Other findings may accompany the expected one, since a single edit can upset more than
        // one rule.
        for (const auto& finding : findings) found = found || finding.message.find(c.mention) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ":\n" << Describe(findings);
    }
}

TEST(SkillRecordCheckTest, FightersWithoutAModelAreLeftToTheTemplateCheck) {
    ContentCopy copy;
    copy.Remove(kHero);
    const auto findings = Check(copy.Source());
    // Findings about other sources are tolerated here, and the loop also passes when there are
    // none; what must not appear is a finding for the removed model.
    for (const auto& finding : findings) EXPECT_NE(finding.source, kHeroSource) << finding.message;
}

}  // namespace
}  // namespace skills
