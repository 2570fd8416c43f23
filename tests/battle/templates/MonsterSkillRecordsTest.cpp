/*
 * Checks that the skill records merged for a monster model equal the ones its components carry,
 * and that copies a pool makes of one template share a single merged object. Both sides are turned
 * into JSON texts, so content and order are compared together, while comparing the returned
 * pointers tells sharing from a fresh merge. The tests load shipped templates through a fixture
 * world, obtain copies from a MonsterPool and then ask MonsterSkillRecords for their records. The
 * last two tests turn to models made outside the pool and to one that has no records.
 */
#include "battle/templates/MonsterSkillRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FighterTemplateWorld.h"
#include "ShippedFighterModels.h"
#include "battle/templates/pool/MonsterPool.h"
#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using template_testing::FighterTemplateWorld;
using template_testing::kShippedModels;
using template_testing::ShippedModel;

// The model's records as a monster's factory must read them, one JSON text
// a skill: its active records, then its passive ones.
std::vector<std::string> SourceRecords(const platform::engine::SceneObject& model) {
    std::vector<std::string> records;
    // The order of this list fixes the expected order: a model with two active records and one
    // passive reads active, active, passive, and a merge that put the passive one first would fail
    // the comparisons.
    for (const auto* kind : std::vector<const skills::SkillEventFrameConfig*>{
             model.GetComponent<skills::ActiveSkillEventFrameConfig>(),
             model.GetComponent<skills::PassiveSkillEventFrameConfig>()}) {
        if (!kind) continue;
        for (const skills::SkillConfig& skill : kind->SkillConfigs()) {
            records.push_back(platform::json::ToJson(skill).dump());
        }
    }
    return records;
}

// Uses the same mapper as SourceRecords, so the two lists can be compared as plain strings and a
// failure prints the JSON that differs.
std::vector<std::string> Texts(const skills::SkillEventFrameConfig& merged) {
    std::vector<std::string> records;
    for (const skills::SkillConfig& skill : merged.SkillConfigs()) {
        records.push_back(platform::json::ToJson(skill).dump());
    }
    return records;
}

std::shared_ptr<const platform::engine::SceneTemplate> ShippedTemplate(FighterTemplateWorld& fixture, int32_t groupId,
                                                                       int32_t subId) {
    auto found = fixture.assets.Load<platform::engine::SceneTemplate>(
        helpers::Utils::GetCharacterTemplatePath(groupId, subId));
    // Throwing ends the calling test at once, which a fatal gtest assertion cannot do from a
    // function that returns a value.
    if (!found) throw std::runtime_error("no shipped template");
    return found;
}

// Every shipped monster's records are merged once per pooled template: a
// second copy shares them, and they read as the model's own records do,
// active ones first.
TEST(MonsterSkillRecords, EveryShippedMonstersPooledCopiesShareOneMergeEqualToTheirRecords) {
    FighterTemplateWorld fixture;
    std::vector<std::shared_ptr<const platform::engine::SceneTemplate>> templates;
    for (const ShippedModel& shipped : kShippedModels) {
        if (!shipped.hero) templates.push_back(ShippedTemplate(fixture, shipped.groupId, shipped.subId));
    }
    MonsterPool pool(fixture.scene, templates);
    MonsterSkillRecords records;
    for (const auto& shipped : templates) {
        SCOPED_TRACE(shipped->Path());
        platform::engine::SceneObject& first = pool.Obtain(*shipped, true);
        // Nothing is returned to the pool in between, so this is a second model and not the first
        // one handed out again.
        platform::engine::SceneObject& second = pool.Obtain(*shipped, true);
        const auto merged = records.For(first);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(records.For(second), merged) << "not merged again";
        // Without this check, two empty lists would pass the comparison below.
        EXPECT_FALSE(merged->SkillConfigs().empty());
        // The merge was obtained through the first copy and is compared with the second, so it has
        // to fit either of them.
        EXPECT_EQ(Texts(*merged), SourceRecords(second));
        EXPECT_EQ(Texts(*MonsterSkillRecords::Merge(second)), SourceRecords(second));
    }
}

// The pool merges a template's records as it makes the template's first copy
// (its warm-up), so a monster built in battle on a warmed-up copy only shares
// them: no decoding, no allocation.
TEST(MonsterSkillRecords, AWarmedUpPoolsCopiesShareRecordsMergedBeforeTheBattle) {
    FighterTemplateWorld fixture;
    const auto goblin = ShippedTemplate(fixture, 1002, 1);
    MonsterPool pool(fixture.scene, {goblin});
    // Two copies are warmed because two are obtained below.
    pool.WarmUp({{goblin, 2}});
    platform::engine::SceneObject& first = pool.Obtain(*goblin, false);
    platform::engine::SceneObject& second = pool.Obtain(*goblin, false);
    // Read after both Obtain calls and before any JSON is made, so only the two For calls lie in
    // the counted span.
    const size_t before = testsupport::AllocationCount();
    const auto ofFirst = MonsterSkillRecords::For(first);
    const auto ofSecond = MonsterSkillRecords::For(second);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    ASSERT_NE(ofFirst, nullptr);
    EXPECT_EQ(ofFirst, ofSecond);
    EXPECT_EQ(Texts(*ofFirst), SourceRecords(second));
}

// Copies of other templates, or made outside the pool (a pet's look), keep
// records of their own.
TEST(MonsterSkillRecords, ModelsOfOtherTemplatesOrOutsideThePoolAreMergedOnTheirOwn) {
    FighterTemplateWorld fixture;
    const auto goblin = ShippedTemplate(fixture, 1002, 1);
    // Same group, other sub id: records are shared by template, not by group.
    const auto other = ShippedTemplate(fixture, 1002, 2);
    MonsterPool pool(fixture.scene, {goblin, other});
    MonsterSkillRecords records;
    platform::engine::SceneObject& pooledGoblin = pool.Obtain(*goblin, true);
    platform::engine::SceneObject& pooledOther = pool.Obtain(*other, true);
    const auto ofGoblin = records.For(pooledGoblin);
    const auto ofOther = records.For(pooledOther);
    EXPECT_NE(ofGoblin, ofOther);
    EXPECT_EQ(Texts(*ofOther), SourceRecords(pooledOther));

    // Made from the goblin's own path, so its records match the pooled goblin's in content; only
    // its origin keeps it from sharing them.
    platform::engine::SceneObject& fresh = fixture.Model(goblin->Path());
    const auto ofFresh = records.For(fresh);
    EXPECT_NE(ofFresh, ofGoblin);
    EXPECT_NE(records.For(fresh), ofFresh) << "a model outside the pool is merged each time";
    EXPECT_EQ(Texts(*ofFresh), SourceRecords(fresh));
}

TEST(MonsterSkillRecords, AModelWithoutActiveRecordsIsRefusedByName) {
    FighterTemplateWorld fixture;
    platform::engine::SceneObject& bare = fixture.scene.CreateObject("Bare");
    MonsterSkillRecords records;
    // A try block instead of EXPECT_THROW, because the message is checked too. FAIL is reached
    // only when nothing is thrown, and an exception of an unrelated type escapes the catch and
    // fails the test.
    try {
        records.For(bare);
        FAIL() << "no error";
    } catch (const core::NullReferenceError& error) {
        EXPECT_EQ(std::string(error.what()), "Monster model 'Bare' has no ActiveSkillEventFrameConfig");
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
