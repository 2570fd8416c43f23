/*
 * Checks how asset paths are gathered from skill records, first from records built in memory and
 * then from records decoded out of a model template. Both routes keep a path at its first
 * appearance and drop repeats. They differ in joined texts: the collected list keeps them whole,
 * while the paths read from a model are split at the semicolons.
 */
#include "dungeon/setup/SkillPrefabPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Paths = std::vector<std::string>;
using Described = std::vector<std::pair<std::string, std::string>>;

// Copies the collection into a plain vector of pairs, so that one comparison covers the paths,
// their descriptions and their order.
Described DescribedPaths(const dungeon::SkillPrefabPaths& collected) {
    Described paths;
    for (const auto& [path, description] : collected.Obtain()) paths.emplace_back(path, description);
    return paths;
}

skills::EventFrameConfig Frame(std::string vfx, std::string impact, std::string projectileJson = "") {
    skills::EventFrameConfig frame;
    frame.vfxAssetPath = std::move(vfx);
    frame.actionFrameConfig.meleeImpactVfxAssetPath = std::move(impact);
    frame.actionFrameConfig.rangerProjectileConfigString = std::move(projectileJson);
    // No decoder runs for a record built by hand, so this call stands in for it and turns the
    // projectile text into its nested record. It has to follow the assignments, or it would see an
    // empty text.
    frame.OnAfterDeserialize();
    return frame;
}

TEST(SkillPrefabPathsTest, DescribesEachPathByItsRecordAndFieldTheFirstTimeItIsMet) {
    skills::RegisterSkillRecordTypes();
    std::vector<skills::SkillConfig> skillConfigs(2);
    // This frame yields the joined text, then Fx/Hit as the melee impact, then Fx/Arrow from the
    // projectile. The projectile's own Fx/Hit is a repeat and adds nothing.
    skillConfigs[0].eventFrameConfigs.push_back(
        Frame("Fx/A;Fx/B", "Fx/Hit", R"({"rangerProjectileAssetPath": "Fx/Arrow", "vfxAssetPath": "Fx/Hit"})"));
    skills::ModifierConfig rule;
    rule.playVfxConfigString = R"({"assetPath": "Fx/Aura"})";
    rule.OnAfterDeserialize();
    skillConfigs[0].modifierConfigs.push_back(std::move(rule));
    // The empty effect path is skipped, and Fx/Arrow keeps the description it got from the
    // projectile in the first config.
    skillConfigs[1].eventFrameConfigs.push_back(Frame("", "Fx/Arrow"));

    EXPECT_EQ(DescribedPaths(dungeon::SkillPrefabPaths(skillConfigs)),
              (Described{{"Fx/A;Fx/B", "EventFrameConfig\tvfxAssetPath"},
                         {"Fx/Hit", "ActionFrameConfig\tmeleeImpactVfxAssetPath"},
                         {"Fx/Arrow", "RangerProjectileConfig\trangerProjectileAssetPath"},
                         {"Fx/Aura", "PlayVfxConfig\tassetPath"}}))
        << "empty fields are skipped, a joined text stays whole and repeats keep their first description";
    EXPECT_TRUE(dungeon::SkillPrefabPaths({}).Obtain().Empty());
}

TEST(SkillPrefabPathsTest, SplitTakesEveryNonEmptyPieceOfAJoinedText) {
    // The third case has five pieces around its four semicolons, three of them empty, and two
    // remain.
    const std::pair<std::string, Paths> cases[] = {
        {"Fx/A", {"Fx/A"}},
        {"Fx/A;Fx/B", {"Fx/A", "Fx/B"}},
        {";Fx/A;;Fx/B;", {"Fx/A", "Fx/B"}},
        {"", {}},
    };
    for (const auto& [joined, pieces] : cases) EXPECT_EQ(dungeon::SkillPrefabPaths::Split(joined), pieces) << joined;
}

// A model whose active records name "Fx/Slash;Fx/Spark" and whose passive
// records name "Fx/Spark" and "Fx/Aura"; a second passive component is not
// read.
constexpr const char* kModel = R"({"name": "Hero", "components": [
    {"type": "ActiveSkillEventFrameConfig", "name": "a", "skillConfigs": [
        {"skillStatsId": "1_1_1", "eventFrameConfigs": [{"eventType": 1, "vfxAssetPath": "Fx/Slash;Fx/Spark"}]}]},
    {"type": "PassiveSkillEventFrameConfig", "name": "p", "skillConfigs": [
        {"skillStatsId": "1_1_9", "eventFrameConfigs": [{"eventType": 1, "vfxAssetPath": "Fx/Spark"},
                                                       {"eventType": 1, "vfxAssetPath": "Fx/Aura"}]}]},
    {"type": "PassiveSkillEventFrameConfig", "name": "q", "skillConfigs": [
        {"skillStatsId": "1_1_10", "eventFrameConfigs": [{"eventType": 1, "vfxAssetPath": "Fx/Ignored"}]}]}]})";

TEST(SkillPrefabPathsTest, AModelNamesTheSplitPathsOfItsActiveThenPassiveRecords) {
    skills::RegisterSkillRecordTypes();
    const auto model = platform::engine::SceneTemplate::Parse("Characters/Hero", kModel).Value();
    // The active text splits into Fx/Slash and Fx/Spark; the passive records then repeat Fx/Spark
    // and add Fx/Aura.
    EXPECT_EQ(dungeon::SkillPrefabPaths::SkillPathInPrefab(*model), (Paths{"Fx/Slash", "Fx/Spark", "Fx/Aura"}));
    // The flag limits the reading to passive records. One list remains, from component p, and it
    // holds that component's single skill config.
    const dungeon::PrefabSkillConfigs passives(*model, true);
    ASSERT_EQ(passives.Lists().size(), 1u);
    EXPECT_EQ(passives.Lists().front()->size(), 1u);
}

TEST(SkillPrefabPathsTest, AModelsRecordsAreReadFromTheDecodeItsCopiesShareNotCopied) {
    skills::RegisterSkillRecordTypes();
    const auto model = platform::engine::SceneTemplate::Parse("Characters/Hero", kModel).Value();
    const dungeon::PrefabSkillConfigs first(*model);
    const dungeon::PrefabSkillConfigs second(*model);
    ASSERT_EQ(first.Lists().size(), 2u);
    ASSERT_EQ(second.Lists().size(), 2u);
    // The list entries are pointers, so equality here means both readers reach the same decoded
    // object; equal copies would fail.
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(first.Lists()[i], second.Lists()[i]) << i;
    EXPECT_EQ(first.Lists()[0]->front().skillStatsId, "1_1_1");
    EXPECT_EQ(first.Lists()[1]->front().skillStatsId, "1_1_9");
}

TEST(SkillPrefabPathsTest, RecordsThatCannotBeReadAreLoggedAndSkipped) {
    skills::RegisterSkillRecordTypes();
    test_support::LogCapture capture;
    // The outer JSON is valid, so the template parses. The lone brace inside the active record's
    // string is incomplete JSON and spoils that component's decoding, yet the passive component
    // after it still gives its path.
    const auto model = platform::engine::SceneTemplate::Parse("Characters/Broken", R"({"components": [
        {"type": "ActiveSkillEventFrameConfig", "skillConfigs": [{"eventFrameConfigs": [{"spawnMonsterConfigString": "{"}]}]},
        {"type": "PassiveSkillEventFrameConfig", "skillConfigs": [{"eventFrameConfigs": [{"vfxAssetPath": "Fx/Aura"}]}]}]})")
                           .Value();
    EXPECT_EQ(dungeon::SkillPrefabPaths::SkillPathInPrefab(*model), (Paths{"Fx/Aura"}));
    EXPECT_TRUE(capture.HasError("Cannot read the ActiveSkillEventFrameConfig of 'Characters/Broken'"));
}

}  // namespace GAME_FILE_LOCAL
