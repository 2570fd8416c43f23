/*
 * Runs the fighter model check over the shipped content, expecting no finding, and then over
 * content copies that are each broken in one place. The case table pairs an edit with the source
 * and message text of the finding it must cause; the loop below it applies the edit to a fresh
 * copy and expects exactly one finding, an error. The helpers edit parsed JSON in place and throw
 * when the element to remove is absent, so a removal that finds nothing ends the test. The last
 * test puts a pet's model through the skill record check instead.
 */
#include "battle/templates/FighterModelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "skills/assembly/records/SkillRecordCheck.h"
#include "support/config/AssetCheckRun.h"
#include "support/config/ContentCopy.h"
#include "support/config/FighterModelJson.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::json::Json;
using test_support::ComponentOf;
using test_support::ContentCopy;
using test_support::ModelFile;
using test_support::SkillRecord;

// Key "1002_1" gives "templates/clips/1002_1_Clips.json", a path relative to the content root like
// those of ModelFile.
std::string ClipFile(const std::string& key) { return "templates/clips/" + key + "_Clips.json"; }

// Erases the first element of the list whose `key` member is `value`.
void EraseFirst(Json& list, const char* key, const std::string& value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Returns right after the erase, because the elements behind it move down by one and the
        // size changes. A second element with the same value stays in the list.
        if (list[i][key] == value) return list.erase(i);
    }
    // Throwing keeps a case honest when the shipped data changes: an edit that removes nothing
    // would otherwise leave the copy intact and show up only as a missing finding.
    throw std::runtime_error(std::string("no element with ") + key + " " + value);
}

// Looks through the root's components only, not through its children, and takes the record out of
// the first component that holds it.
void RemoveSkillRecord(Json& model, const std::string& skillId) {
    for (Json& component : model["components"]) {
        // Components such as the clip animation have no record list, so they are passed over
        // before the member is read.
        if (!component.contains("skillConfigs")) continue;
        Json& skills = component["skillConfigs"];
        // Asks first whether the list holds the id, because EraseFirst throws on a miss and would
        // end the search before a later component, such as the one with the passive records, had
        // its turn.
        const bool holds = std::any_of(skills.begin(), skills.end(),
                                       [&skillId](const Json& skill) { return skill["skillStatsId"] == skillId; });
        if (holds) return EraseFirst(skills, "skillStatsId", skillId);
    }
    throw std::runtime_error("no skill record " + skillId);
}

// Takes out the first component of exactly that type name; a model listing a related type under
// another name makes this throw.
void RemoveComponent(Json& model, const std::string& type) { EraseFirst(model["components"], "type", type); }

void RemoveClip(Json& table, const std::string& name) { EraseFirst(table["clips"], "name", name); }

TEST(FighterModelCheckTest, TheShippedModelsPlayEverySkillAndCarryEveryListedSkill) {
    // This is the baseline of the broken cases: they expect a single finding, so a finding the
    // shipped content already had would be added to theirs and fail them too.
    const auto findings =
        test_support::RunAssetCheck(FighterModelAssetCheck(), test_support::ShippedContent());
    EXPECT_TRUE(findings.empty()) << test_support::DescribeFindings(findings);
}

TEST(FighterModelCheckTest, EachBrokenModelIsOneFindingNamingTemplateSkillAndClip) {
    // One edit and the finding it must lead to. `source` is compared whole, while `message` need
    // only occur somewhere in the finding's text, so it can start after a prefix such as the node
    // name.
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        std::string source;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"an active skill plays an animation its clip table lacks",
         [](ContentCopy& copy) {
             // Changes the record and leaves the clip table alone; the next cases come from the
             // other side and take the clip away while the record still names it.
             copy.EditJson(ModelFile("2_1"), [](Json& model) { SkillRecord(model, "2_1_1003")["animationName"] = "Skill9"; });
         },
         "templates/Characters/Group_2/1/2_1_Prefab",
         "node '2_1_Prefab', skill '2_1_1003': animation 'Skill9' is no clip of its clip table"},
        {"a monster's clip table loses the clip of its basic attack",
         [](ContentCopy& copy) { copy.EditJson(ClipFile("1002_1"), [](Json& table) { RemoveClip(table, "Attack1"); }); },
         "templates/Characters/Group_1002/1/1002_1_Prefab",
         "skill '1002_1_2': animation 'Attack1' is no clip of its clip table"},
        {"a monster's clip table loses a clip its state machine plays",
         [](ContentCopy& copy) { copy.EditJson(ClipFile("4001_1"), [](Json& table) { RemoveClip(table, "Knockdown"); }); },
         "templates/Characters/Group_4001/1/4001_1_Prefab",
         "model 4001_1: the state machine's clip 'Knockdown' is no clip of its clip table"},
        {"a hero's clip table loses its jump",
         [](ContentCopy& copy) { copy.EditJson(ClipFile("4_1"), [](Json& table) { RemoveClip(table, "Jump_Fall"); }); },
         "templates/Characters/Group_4/1/4_1_Prefab",
         "model 4_1: the state machine's clip 'Jump_Fall' is no clip of its clip table"},
        {"a dash becomes active at frame 0, before its first frame",
         [](ContentCopy& copy) {
             // Frames count from 1. With recovery 6 and length 12 the values 0, 6, 12 still
             // ascend, so this case fails on the lower bound alone.
             copy.EditJson(ModelFile("1_1"), [](Json& model) { SkillRecord(model, "1_1_10")["animationActiveFrame"] = 0; });
         },
         "templates/Characters/Group_1/1/1_1_Prefab",
         "skill '1_1_10': active frame 0, recovery frame 6 and length 12 are not in the order"},
        {"a skill recovers before it is active",
         [](ContentCopy& copy) {
             // Recovery drops to 10 while the active frame stays at 18, so the pair is reversed
             // although both lie within the 45 frames.
             copy.EditJson(ModelFile("4005_1"), [](Json& model) { SkillRecord(model, "4005_1_2")["animationRecoveryFrame"] = 10; });
         },
         "templates/Characters/Group_4005/1/4005_1_Prefab",
         "skill '4005_1_2': active frame 18, recovery frame 10 and length 45 are not in the order"},
        {"a skill recovers after its last frame",
         [](ContentCopy& copy) {
             // The length drops to 12, below the recovery frame 16; the active frame 10 still
             // fits, which leaves the upper bound as the broken rule.
             copy.EditJson(ModelFile("75014_1"), [](Json& model) { SkillRecord(model, "75014_1_1")["animationLengthInFrame"] = 12; });
         },
         "templates/Characters/Group_75014/1/75014_1_Prefab",
         "skill '75014_1_1': active frame 10, recovery frame 16 and length 12 are not in the order"},
        {"a passive skill's animation must be a clip too",
         [](ContentCopy& copy) {
             // Passive records sit in another component than the active ones, and their animation
             // names have to pass the same lookup.
             copy.EditJson(ModelFile("1_1"), [](Json& model) { SkillRecord(model, "1_1_2003")["animationName"] = "Aura"; });
         },
         "templates/Characters/Group_1/1/1_1_Prefab", "skill '1_1_2003': animation 'Aura' is no clip of its clip table"},
        {"the arcane ray needs its phase clips",
         [](ContentCopy& copy) { copy.EditJson(ClipFile("3_2"), [](Json& table) { RemoveClip(table, "Attack_Loop"); }); },
         "templates/Characters/Group_3/2/3_2_Prefab",
         "skill '3_2_1001': animation 'Attack_Loop' is no clip of its clip table"},
        {"a pet's skill plays an animation its clip table lacks",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("75015_1"), [](Json& model) { SkillRecord(model, "75015_1_1")["animationName"] = "Dive"; });
         },
         "templates/Characters/Group_75015/1/75015_1_Prefab",
         "skill '75015_1_1': animation 'Dive' is no clip of its clip table"},
        {"a skeletal fighter's skill names a clip its skeleton lacks",
         [](ContentCopy& copy) {
             // Replaces the whole skeleton description. The list keeps the state clips and the
             // names of the other skills, and leaves out Skill3, so that the case stays at one
             // finding. A clip added to the fighter's needs has to be added here as well.
             copy.Write("templates/skeletons/Rootmother.json",
                        R"({"clips": [{"name": "Spawn", "duration": 1}, {"name": "Idle", "duration": 1},
                                      {"name": "Run", "duration": 0.6}, {"name": "BeHit", "duration": 0.4},
                                      {"name": "Knockdown", "duration": 1}, {"name": "Stun", "duration": 1},
                                      {"name": "Shackle", "duration": 1}, {"name": "Die", "duration": 1},
                                      {"name": "Fall_Loop", "duration": 0.4}, {"name": "Fall_Idle", "duration": 0.3},
                                      {"name": "Skill1", "duration": 1.2}, {"name": "Skill2", "duration": 1.5},
                                      {"name": "Attack1", "duration": 0.8}]})");
         },
         "templates/Characters/Group_4005/1/4005_1_Prefab",
         "skill '4005_1_3': animation 'Skill3' is no clip of its skeleton"},
        {"a model without any animation cannot be built",
         [](ContentCopy& copy) { copy.EditJson(ModelFile("1003_1"), [](Json& model) { RemoveComponent(model, "ClipAnimation"); }); },
         "templates/Characters/Group_1003/1/1003_1_Prefab",
         "model 1003_1 has neither a clip animation nor a skeleton, so its fighter cannot be built"},
        {"a model without its movement configuration cannot be built",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("2002_1"), [](Json& model) { RemoveComponent(model, "SimpleMovementConfigData"); });
         },
         "templates/Characters/Group_2002/1/2002_1_Prefab",
         "model 2002_1 has no SimpleMovementConfigData, so its fighter cannot be built"},
        {"a hero without its jump and dash movement configuration cannot be built either",
         [](ContentCopy& copy) {
             // The component removed is a MovementConfigData, yet the message asks for
             // SimpleMovementConfigData: one requirement covers both kinds, and the hero met it
             // with the richer one.
             copy.EditJson(ModelFile("2_1"), [](Json& model) { RemoveComponent(model, "MovementConfigData"); });
         },
         "templates/Characters/Group_2/1/2_1_Prefab",
         "model 2_1 has no SimpleMovementConfigData, so its fighter cannot be built"},
        {"a model whose records sit on a child has no active records on its root",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("1004_1"), [](Json& model) {
                 // The copy has to be made before the removal, since the element is gone
                 // afterwards. Index 0 is taken to be the ActiveSkillEventFrameConfig that the
                 // next line erases by type; if the shipped order changed, the child would receive
                 // another component.
                 Json records = model["components"][0];
                 RemoveComponent(model, "ActiveSkillEventFrameConfig");
                 // The records still exist in the model, one level down. The expected finding
                 // shows that the lookup covers the root alone and does not descend into children.
                 model["children"].push_back({{"name", "Records"}, {"components", Json::array({records})}});
             });
         },
         "templates/Characters/Group_1004/1/1004_1_Prefab",
         "model 1004_1 has no ActiveSkillEventFrameConfig, so its fighter cannot be built"},
        {"an effect goes with an animation the model does not play",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("4004_1"), [](Json& model) {
                 // Edits entry 0, and the message repeats that index as animationConfigs[0], so
                 // the two have to change together.
                 ComponentOf(model, "EffectFollowAnimationConfig")["animationConfigs"][0]["animationName"] = "Roar";
             });
         },
         "templates/Characters/Group_4004/1/4004_1_Prefab",
         "EffectFollowAnimationConfig.animationConfigs[0]: animation 'Roar' is no clip of its clip table"},
        {"an effect names no effect template",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("1003_1"), [](Json& model) {
                 // The path runs through two lists, and both indexes reappear in the message as
                 // animationConfigs[0].effectConfigs[0].
                 ComponentOf(model, "EffectFollowAnimationConfig")["animationConfigs"][0]["effectConfigs"][0]["vfxPrefabPath"] =
                     "Effect/Fx/Sparkle";
             });
         },
         "templates/Characters/Group_1003/1/1003_1_Prefab",
         "EffectFollowAnimationConfig.animationConfigs[0].effectConfigs[0]: no effect template 'Effect/Fx/Sparkle'"},
        {"a fighter's frozen look names a material that does not exist",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("4005_1"), [](Json& model) {
                 ComponentOf(model, "MaterialConfig")["freezeMaterialPath"] = "Materials/InGame/Mat_ice";
             });
         },
         "templates/Characters/Group_4005/1/4005_1_Prefab",
         "MaterialConfig.freezeMaterialPath of model 4005_1: no material 'Materials/InGame/Mat_ice'"},
        {"a fighter's individual material is removed",
         [](ContentCopy& copy) { copy.Remove("templates/Materials/Individual/Mat_4004_1.txt"); },
         "templates/Characters/Group_4004/1/4004_1_Prefab",
         "MaterialConfig.originalMaterialPath of model 4004_1: no material 'Materials/Individual/Mat_4004_1'"},
        {"a fighter without a cursed look",
         [](ContentCopy& copy) {
             copy.EditJson(ModelFile("1_1"), [](Json& model) {
                 // Erases the member altogether. The finding then says that no material is named,
                 // unlike the two cases before it, where a name is given but leads to no material.
                 ComponentOf(model, "MaterialConfig").erase("cursedMaterialPath");
             });
         },
         "templates/Characters/Group_1/1/1_1_Prefab", "MaterialConfig.cursedMaterialPath of model 1_1 names no material"},
        {"an active skill the hero table lists has no record",
         [](ContentCopy& copy) { copy.EditJson(ModelFile("4_1"), [](Json& model) { RemoveSkillRecord(model, "4_1_1005"); }); },
         "templates/Characters/Group_4/1/4_1_Prefab",
         "skill '4_1_1005' of Config/HeroConfig has no skill record on model 4_1"},
        {"a signature move the hero table lists has no record",
         [](ContentCopy& copy) { copy.EditJson(ModelFile("3_1"), [](Json& model) { RemoveSkillRecord(model, "3_1_21"); }); },
         "templates/Characters/Group_3/1/3_1_Prefab",
         "skill '3_1_21' of Config/HeroConfig has no skill record on model 3_1"},
        {"a monster's listed passive has no record",
         [](ContentCopy& copy) {
             // The same rule as for heroes, but the message names Config/MonsterConfig, the table
             // this fighter is listed in.
             copy.EditJson(ModelFile("1000001_1"), [](Json& model) { RemoveSkillRecord(model, "1000001_1_100"); });
         },
         "templates/Characters/Group_1000001/1/1000001_1_Prefab",
         "skill '1000001_1_100' of Config/MonsterConfig has no skill record on model 1000001_1"},
        {"a hero of the hero table has no model",
         [](ContentCopy& copy) { copy.Remove(ModelFile("4_1")); }, "Config/HeroConfig",
         "hero 4_1 has no model 'Characters/Group_4/1/4_1_Prefab'"},
    };
    for (const Case& c : cases) {
        // Adds the case's description to each failure in this round, including the one that stops
        // the test.
        SCOPED_TRACE(c.what);
        // A copy per round keeps the breaks apart; with a shared one the second case would already
        // see two findings.
        ContentCopy copy;
        c.breakIt(copy);
        const auto findings = test_support::RunAssetCheck(FighterModelAssetCheck(), copy.Source());
        // Asserts instead of expecting, because the lines below read findings[0]. A wrong count
        // therefore ends the whole test, and the cases after it do not run.
        ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
        EXPECT_EQ(findings[0].source, c.source);
        EXPECT_NE(findings[0].message.find(c.message), std::string::npos) << findings[0].message;
        // A warning would not do: each of these breaks has to be reported as an error.
        EXPECT_FALSE(findings[0].warning);
    }
}

TEST(FighterModelCheckTest, APetsSkillRecordsAreCheckedLikeEveryFightersRecords) {
    ContentCopy copy;
    // Only the middle number changes, from 1001_1_2 to 1001_2_2. The id keeps its form but now
    // belongs to fighter 1001_2, while the model is that of 1001_1.
    copy.EditJson(ModelFile("1001_1"), [](Json& model) { SkillRecord(model, "1001_1_2")["skillStatsId"] = "1001_2_2"; });
    // Uses SkillRecordAssetCheck, the check of the records themselves, and not the model check of
    // the tests above.
    const auto findings = test_support::RunAssetCheck(skills::SkillRecordAssetCheck(), copy.Source());
    ASSERT_EQ(findings.size(), 1u) << test_support::DescribeFindings(findings);
    EXPECT_EQ(findings[0].source, "templates/Characters/Group_1001/1/1001_1_Prefab");
    EXPECT_NE(findings[0].message.find("skill 1 ('1001_2_2'), skillStatsId: not a skill key of 1001_1"), std::string::npos)
        << findings[0].message;
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
