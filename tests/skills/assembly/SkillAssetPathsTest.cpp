/*
 * Checks that CollectSkillAssetPaths finds the asset paths in skill records, and that the paths of
 * a shipped model really load. One test fills records by hand, from plain fields and JSON strings,
 * and compares the whole ordered list. The other reads records out of a scene template, collects
 * their paths and gives them to a PreloadPool backed by a directory store. Both register the
 * record types before decoding anything.
 */
#include "skills/assembly/SkillAssetPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/subsystems/ResourcesSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "skills/assembly/PreloadPool.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Paths = std::vector<std::string>;

// OnAfterDeserialize has to follow fill, because it works on the strings that fill sets. The
// parameter is a plain function pointer, so the lambdas passed in cannot capture.
EventFrameConfig DecodedFrame(void (*fill)(EventFrameConfig&)) {
    EventFrameConfig frame;
    fill(frame);
    frame.OnAfterDeserialize();
    return frame;
}

TEST(SkillAssetPathsTest, GathersEveryMarkedFieldOnceInRecordOrder) {
    RegisterSkillRecordTypes();
    std::vector<SkillConfig> skills(2);
    skills[0].eventFrameConfigs.push_back(DecodedFrame([](EventFrameConfig& f) {
        // A semicolon separates paths and the empty piece is dropped, which leaves Fx/A and Fx/B.
        f.vfxAssetPath = "Fx/A;;Fx/B";
        f.teleportNotificationAssetPath = "Fx/Warn";
        f.actionFrameConfig.meleeNotificationVfxAssetPath = "Fx/Notice";
        // Named again in the JSON below; the result lists it once, at this first place.
        f.actionFrameConfig.meleeImpactVfxAssetPath = "Fx/Hit";
        f.actionFrameConfig.rangerProjectileConfigString =
            R"({"rangerProjectileAssetPath": "Fx/Arrow", "rangerProjectileDestroyVfxAssetPath": "Fx/Gone",
                "rangerProjectileImpactVfxAssetPath": "Fx/Hit", "vfxAssetPath": "Fx/Trail"})";
    }));
    skills[0].eventFrameConfigs.push_back(DecodedFrame([](EventFrameConfig& f) {
        f.spawnMonsterConfigString = R"({"minionVfxAssetPath": "Fx/Minion"})";
        f.vfxFollowBoneString = R"({"assetPath": "Fx/Bone"})";
        // Not expected in the result: sound paths are not gathered.
        f.sfxPath = "Sfx/NotAnAsset";
    }));
    ModifierConfig rule;
    rule.playVfxConfigString = R"({"assetPath": "Fx/Play"})";
    rule.OnAfterDeserialize();
    skills[0].modifierConfigs.push_back(std::move(rule));
    // Fx/B is known from the first skill, so this adds just Fx/Last. Duplicates are dropped across
    // skills, not merely within one.
    skills[1].eventFrameConfigs.push_back(DecodedFrame([](EventFrameConfig& f) { f.vfxAssetPath = "Fx/B;Fx/Last"; }));

    EXPECT_EQ(CollectSkillAssetPaths(skills),
              (Paths{"Fx/A", "Fx/B", "Fx/Warn", "Fx/Notice", "Fx/Hit", "Fx/Arrow", "Fx/Gone", "Fx/Trail", "Fx/Minion",
                     "Fx/Bone", "Fx/Play", "Fx/Last"}));
    EXPECT_TRUE(CollectSkillAssetPaths({}).empty());
}

// The skill records of the shipped hero Max, read from his model's template.
std::vector<SkillConfig> ShippedHeroSkills(core::ResourcesLoader& resources) {
    const auto model = resources.Load<platform::engine::SceneTemplate>("Characters/Group_1/1/1_1_Prefab");
    // ASSERT cannot be used in a function that returns a value. A failed load is recorded here and
    // gives an empty list, on which the caller's own ASSERT stops.
    EXPECT_NE(model, nullptr);
    std::vector<SkillConfig> skills;
    if (!model) return skills;
    for (const auto& component : model->Root().components) {
        if (component.type != "ActiveSkillEventFrameConfig" && component.type != "PassiveSkillEventFrameConfig") continue;
        // Passive components are read through the active record type as well.
        ActiveSkillEventFrameConfig records;
        records.ReadTemplateFields(platform::engine::ComponentFields(component.Fields()));
        for (auto& skill : records.EditSkillConfigs()) skills.push_back(std::move(skill));
    }
    return skills;
}

TEST(SkillAssetPathsTest, EveryPathOfTheShippedHerosSkillsPreloads) {
    RegisterSkillRecordTypes();
    // Declared before the resources, whose store refers to it, so that it is destroyed after them.
    platform::engine::MainThreadQueue queue;
    core::ResourcesSubSystem resources([&queue] {
        return std::make_unique<platform::engine::DirectoryAssetStore>(std::filesystem::path(GAME_SOURCE_DIR) / "data",
                                                                       queue);
    });
    resources.StartUp();
    const std::vector<std::string> paths = CollectSkillAssetPaths(ShippedHeroSkills(resources));
    ASSERT_FALSE(paths.empty());

    // Stays unset until the pool reports, which keeps "never answered" apart from "answered with
    // no failures".
    std::optional<std::vector<std::string>> missing;
    PreloadPool pool(resources, [&](const std::vector<std::string>& failed) { missing = failed; }, paths);
    pool.Preload();
    // Has to run before missing is read, as the loads are answered through this queue.
    queue.Drain();
    ASSERT_TRUE(missing.has_value()) << "every load has answered";
    EXPECT_TRUE(missing->empty());
    for (const std::string& path : paths) EXPECT_EQ(pool.GetAssetByPath(path)->Path(), path);
}

}  // namespace
}  // namespace skills
