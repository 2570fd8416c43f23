#include "battle/templates/MonsterSkillRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FighterTemplateWorld.h"
#include "ShippedFighterModels.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::kShippedModels;
using template_testing::ShippedModel;

// The model's records as a monster's factory must read them, one JSON text
// a skill: its active records, then its passive ones.
std::vector<std::string> SourceRecords(const platform::engine::SceneObject& model) {
    std::vector<std::string> records;
    for (const auto* kind : std::vector<const skills::SkillEventFrameConfig*>{
             model.GetComponent<skills::ActiveSkillEventFrameConfig>(),
             model.GetComponent<skills::PassiveSkillEventFrameConfig>()}) {
        if (!kind) continue;
        for (const skills::SkillConfig& skill : kind->skillConfigs) {
            records.push_back(platform::json::ToJson(skill).dump());
        }
    }
    return records;
}

std::vector<std::string> Texts(const skills::SkillEventFrameConfig& merged) {
    std::vector<std::string> records;
    for (const skills::SkillConfig& skill : merged.skillConfigs) records.push_back(platform::json::ToJson(skill).dump());
    return records;
}

// Every shipped monster's records are merged once: a second monster of the
// kind shares them, and they read as its own model's records do, active ones
// first.
TEST(MonsterSkillRecords, EveryShippedMonsterSharesOneMergeThatEqualsItsModelsRecords) {
    FighterTemplateWorld fixture;
    MonsterSkillRecords records;
    for (const ShippedModel& shipped : kShippedModels) {
        if (shipped.hero) continue;
        const std::string path = helpers::Utils::GetCharacterTemplatePath(shipped.groupId, shipped.subId);
        SCOPED_TRACE(path);
        platform::engine::SceneObject& first = fixture.Model(path);
        platform::engine::SceneObject& second = fixture.Model(path);
        const auto merged = records.For(shipped.groupId, shipped.subId, first);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(records.For(shipped.groupId, shipped.subId, second), merged) << "not merged again";
        EXPECT_EQ(Texts(*merged), SourceRecords(second));
        EXPECT_EQ(Texts(*MonsterSkillRecords::Merge(second)), SourceRecords(second));
        EXPECT_FALSE(merged->skillConfigs.empty());
    }
}

TEST(MonsterSkillRecords, KindsAndModelsKeepTheirOwnRecords) {
    FighterTemplateWorld fixture;
    MonsterSkillRecords records;
    platform::engine::SceneObject& one = fixture.Model(helpers::Utils::GetCharacterTemplatePath(1002, 1));
    platform::engine::SceneObject& other = fixture.Model(helpers::Utils::GetCharacterTemplatePath(1002, 2));
    const auto ofOne = records.For(1002, 1, one);
    const auto ofOther = records.For(1002, 2, other);
    EXPECT_NE(ofOne, ofOther);
    EXPECT_EQ(Texts(*ofOther), SourceRecords(other));
    // The same kind over another model (a pet's own prefab, say) is merged from that model.
    const auto otherModelOfOne = records.For(1002, 1, other);
    EXPECT_NE(otherModelOfOne, ofOne);
    EXPECT_EQ(Texts(*otherModelOfOne), SourceRecords(other));
}

TEST(MonsterSkillRecords, AModelWithoutActiveRecordsIsRefusedByName) {
    FighterTemplateWorld fixture;
    platform::engine::SceneObject& bare = fixture.scene.CreateObject("Bare");
    MonsterSkillRecords records;
    try {
        records.For(1002, 1, bare);
        FAIL() << "no error";
    } catch (const core::NullReferenceError& error) {
        EXPECT_EQ(std::string(error.what()), "Monster model 'Bare' has no ActiveSkillEventFrameConfig");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
