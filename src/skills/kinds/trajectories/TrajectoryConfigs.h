#pragma once

#include "platform/json/FieldTable.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/projectiles/Damage.h"

// The settings of the custom flights. Cannon, ball and jump settings are
// authored as JSON text on a projectile's trajectory list and decoded by
// SkillUtils::DeserializeTrajectoryConfig; circle and spiral settings are
// given by the skills that build those flights. Speeds in units per second,
// angles in degrees, times in seconds.
namespace skills {

class CannonTrajectoryConfig : public ITrajectoryConfig {
public:
    float initialSpeed = 0.0f;
    // Authored for a caster facing right; x is mirrored for the other facing.
    Vector2 direction;
    // Pulls down: a positive value makes the arc fall.
    float gravity = 0.0f;

    static const platform::json::FieldTable<CannonTrajectoryConfig>& JsonFields();
};

class BallTrajectoryConfig : public CannonTrajectoryConfig {
public:
    // The speed kept at the n-th bounce is exp(-k * n) of the speed before it, per axis.
    Vector2 velocityDecayConstant;
    // No bounce before this much flight.
    float delayGroundCollision = 0.1f;

    static const platform::json::FieldTable<BallTrajectoryConfig>& JsonFields();
};

class JumpTrajectoryConfig : public ITrajectoryConfig {
public:
    float jumpHeight = 1.0f;
    float jumpDurationReachMaxHeight = 1.0f;
    float jumpDurationLandGround = 1.0f;
    // Hover at the top.
    float floatingDuration = 0.0f;
    float jumpDistance = 1.0f;
    // Kept in the text; the jump flight does not read it.
    float targetOffsetX = 0.0f;

    static const platform::json::FieldTable<JumpTrajectoryConfig>& JsonFields();
};

struct CircularTrajectoryConfig {
    CircularTrajectoryConfig() = default;
    CircularTrajectoryConfig(float startAngle, float radius, float circularSpeed, Vector2 offset, float delay = 0.0f)
        : startAngle(startAngle), radius(radius), circularSpeed(circularSpeed), offset(offset), delay(delay) {}

    float startAngle = 0.0f;
    float radius = 0.0f;
    float circularSpeed = 0.0f;
    // From the centre the skill sets.
    Vector2 offset;
    // The angle holds this long before turning starts.
    float delay = 0.0f;
};

struct SpiralTrajectoryConfig {
    SpiralTrajectoryConfig() = default;
    SpiralTrajectoryConfig(float initialAngle, float initialRadius, float circularSpeed, float radiusSpeed, float delay,
                           Vector2 offset = {})
        : initialAngle(initialAngle),
          initialRadius(initialRadius),
          circularSpeed(circularSpeed),
          radiusSpeed(radiusSpeed),
          delay(delay),
          offset(offset) {}

    float initialAngle = 0.0f;
    float initialRadius = 0.0f;
    float circularSpeed = 0.0f;
    // The radius grows by this every second, during the delay too.
    float radiusSpeed = 0.0f;
    float delay = 0.0f;
    Vector2 offset;
};

// Lets the cannon, ball and jump settings carry their type hints; start-up
// calls it with the other skill records' registrations.
void RegisterTrajectoryConfigTypes();

}  // namespace skills
