#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectCopy.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Designer data on a fighter's model: its run speed, for fighters that only
// walk (monsters that never jump or dash).
class SimpleMovementConfigData : public platform::engine::Component, public platform::engine::CopyableComponent {
public:
    // World units per second.
    float moveSpeed = 4.0f;
    // 0 or less: bounded by moveSpeed.
    float maxMoveSpeed = -1.0f;

    float MaxMoveSpeed() const { return maxMoveSpeed > 0.0f ? maxMoveSpeed : moveSpeed; }

    void CopyTo(platform::engine::SceneObject& copy) const override;

protected:
    void CopyFieldsTo(SimpleMovementConfigData& copy) const;
};

// Designer data on a fighter's model that runs, jumps and dashes. Durations
// in seconds, distances and heights in world units.
class MovementConfigData final : public SimpleMovementConfigData {
public:
    float jumpHeight = 2.5f;
    float jumpDurationMaxHeight = 0.35f;
    float jumpDurationLandGround = 0.28f;
    float jumpDistance = 4.0f;
    // The run speed while in the air.
    float jumpXSpeed = 4.0f;
    float dashJumpHeight = 3.0f;
    float dashJumpDurationMaxHeight = 0.38f;
    float dashJumpDurationLandGround = 0.31f;
    float dashJumpDistance = 6.0f;
    float dashDistance = 4.0f;
    float dashDuration = 0.5f;
    // After it an air dash gives way to normal gravity; within it a dash may
    // turn into a dash jump.
    float dashBlendTime = 0.35f;

    void CopyTo(platform::engine::SceneObject& copy) const override;
};

// The movement components templates may name: SimpleMovementConfigData,
// MovementConfigData and DirectionConfigData.
void RegisterMovementComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
