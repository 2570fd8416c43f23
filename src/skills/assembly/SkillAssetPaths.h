#pragma once

#include <array>
#include <string>
#include <vector>

#include "skills/assembly/PreloadPool.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"

namespace skills {

// Per record class, the members that hold an asset path to preload. Nothing
// in a battle reads them; CollectSkillAssetPaths walks them before one.
struct PreloadPool::AssetPathMarker {
    static constexpr std::array eventFrameConfig{&EventFrameConfig::vfxAssetPath,
                                                 &EventFrameConfig::teleportNotificationAssetPath};
    static constexpr std::array actionFrameConfig{&ActionFrameConfig::meleeNotificationVfxAssetPath,
                                                  &ActionFrameConfig::meleeImpactVfxAssetPath};
    static constexpr std::array rangerProjectileConfig{&RangerProjectileConfig::rangerProjectileAssetPath,
                                                       &RangerProjectileConfig::rangerProjectileDestroyVfxAssetPath,
                                                       &RangerProjectileConfig::rangerProjectileImpactVfxAssetPath,
                                                       &RangerProjectileConfig::vfxAssetPath};
    static constexpr std::array spawnMonsterConfig{&SpawnMonsterConfig::minionVfxAssetPath};
    static constexpr std::array playVfxConfig{&records::PlayVfxConfig::assetPath};
    static constexpr std::array vfxFollowBoneConfig{&VfxFollowBoneConfig::assetPath};
};

// Every asset path that the marked fields of the skills' decoded records
// hold (a field may join several with EventFrameConfig::delimiter), in
// record order: skills, then each skill's timeline with its hit and decoded
// sub-configurations, then its trigger rules. Each path comes once; empty
// texts are skipped.
std::vector<std::string> CollectSkillAssetPaths(const std::vector<SkillConfig>& skillConfigs);

}  // namespace skills
