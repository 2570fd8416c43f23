#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/json/JsonFwd.h"
#include "skills/assembly/records/DamageConfigs.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/RecordEnums.h"

namespace skills {

// The rules a hit applies to the enemies and to the allies it reaches.
class HitboxModifiersConfig {
public:
    bool expanded = false;      // authoring view state
    bool allyExpanded = false;  // authoring view state
    std::vector<ModifierConfig> modifierConfigs;
    std::vector<ModifierConfig> allyModifierConfigs;

    // Decodes every enemy rule, then every ally rule, in list order.
    void OnAfterDeserialize();

    static const platform::json::FieldTable<HitboxModifiersConfig>& JsonFields();
};

// The hit of a damage frame.
class ActionFrameConfig {
public:
    int32_t actionType = 0;  // an ActionType
    bool shouldTriggerOnHitTarget = false;
    bool shouldTriggerOnHitTargetWithFirstHitOnly = true;
    float damageMultiplier = 1.0f;
    int32_t maxEnemyHitCount = 1;
    float timeToLive = 0.0f;
    float delayHandleObstacleCollision = 0.0f;
    float delayHandleObjectCollision = 0.0f;
    float hitboxRotation = 0.0f;  // degrees
    bool isWindbox = false;
    int32_t meleeNumberOfHit = 1;
    float meleeIntervalBetweenHit = 0.0f;
    platform::engine::Vector2 meleeRelativePositionToCharacter{};
    platform::engine::Vector2 meleeDimension{};
    float hitboxRadius = 0.0f;
    bool meleeDrawGizmos = false;  // authoring view state
    std::string meleeIgnoreWhileSkillIdsAreUsing;  // skill ids separated by ','
    std::string meleeNotificationVfxAssetPath;
    std::string meleeImpactVfxAssetPath;
    float meleeDefIgnoreChance = 0.0f;
    bool meleeIgnoreHeroPosOnYAxis = false;
    bool meleeStandstillAfterCreation = false;
    bool findTargetInFront = false;
    std::string rangerProjectileConfigString;
    std::unique_ptr<RangerProjectileConfig> rangerProjectileConfig;
    std::string hitboxConfigString;
    std::unique_ptr<HitboxConfig> hitboxConfig;
    std::string trajectoryConfigString;
    std::vector<ProjectileTrajectoryConfig> trajectoryConfigs;
    HitboxModifiersConfig hitboxModifiersConfig;

    ActionType ActionTypeValue() const { return static_cast<ActionType>(actionType); }

    // The ids of `meleeIgnoreWhileSkillIdsAreUsing`; none for an empty text.
    std::vector<std::string> IgnoreSkillIdsWhileUsing() const;

    // Decodes the ranged projectile (null for an empty text), the hit box (a
    // default one for an empty text) and the trajectories (none for an empty
    // text), then the rules of `hitboxModifiersConfig`. Throws
    // platform::Error naming the field.
    void OnAfterDeserialize();

    static const platform::json::FieldTable<ActionFrameConfig>& JsonFields();
};

}  // namespace skills
