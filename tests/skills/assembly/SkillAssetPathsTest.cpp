#include "skills/assembly/SkillAssetPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skills {
namespace {

using Paths = std::vector<std::string>;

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
        f.vfxAssetPath = "Fx/A;;Fx/B";
        f.teleportNotificationAssetPath = "Fx/Warn";
        f.actionFrameConfig.meleeNotificationVfxAssetPath = "Fx/Notice";
        f.actionFrameConfig.meleeImpactVfxAssetPath = "Fx/Hit";
        f.actionFrameConfig.rangerProjectileConfigString =
            R"({"rangerProjectileAssetPath": "Fx/Arrow", "rangerProjectileDestroyVfxAssetPath": "Fx/Gone",
                "rangerProjectileImpactVfxAssetPath": "Fx/Hit", "vfxAssetPath": "Fx/Trail"})";
    }));
    skills[0].eventFrameConfigs.push_back(DecodedFrame([](EventFrameConfig& f) {
        f.spawnMonsterConfigString = R"({"minionVfxAssetPath": "Fx/Minion"})";
        f.vfxFollowBoneString = R"({"assetPath": "Fx/Bone"})";
        f.sfxPath = "Sfx/NotAnAsset";
    }));
    ModifierConfig rule;
    rule.playVfxConfigString = R"({"assetPath": "Fx/Play"})";
    rule.OnAfterDeserialize();
    skills[0].modifierConfigs.push_back(std::move(rule));
    skills[1].eventFrameConfigs.push_back(DecodedFrame([](EventFrameConfig& f) { f.vfxAssetPath = "Fx/B;Fx/Last"; }));

    EXPECT_EQ(CollectSkillAssetPaths(skills),
              (Paths{"Fx/A", "Fx/B", "Fx/Warn", "Fx/Notice", "Fx/Hit", "Fx/Arrow", "Fx/Gone", "Fx/Trail", "Fx/Minion",
                     "Fx/Bone", "Fx/Play", "Fx/Last"}));
    EXPECT_TRUE(CollectSkillAssetPaths({}).empty());
}

}  // namespace
}  // namespace skills
