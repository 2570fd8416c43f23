#pragma once

#include "battle/control/Movement.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {
class Entity;
}

namespace platform::engine {
class SceneObject;
}

namespace battle {

class CharacterMoveInput;
class MovementComponent;

// The state machines' Movement of a fighter: posts the requests its input
// holds, and the position requests of skills, to its MovementComponent. The
// entity must carry a MovementComponent and a CharacterMediatorComponent.
// One per fighter, made in the memory of an ended one.
class CharacterMove final : public Movement, public platform::memory::RecycledObject<CharacterMove> {
public:
    // The run speed in the air is the jumpXSpeed of the model's
    // MovementConfigData; without one, the base run speed.
    CharacterMove(platform::engine::SceneObject& sceneObject, core::Entity& entity, CharacterMoveInput& input);

    void Run() override;
    void Dash() override;
    float Jump() override;
    // 0 before the input holds a jump.
    float JumpDuration() override;
    void ChangePosition(platform::engine::Vector3 newPosition) override;
    void DisplaceBy(platform::engine::Vector3 displacement) override;
    void ForceStop() override;
    void Resume() override;
    bool IsInTheAir() override;
    void ChangeJumpXSpeed() override;
    void ReturnToOriginalRunSpeed() override;

    // After a model swap: the speeds are read again from mc and go.
    void SwitchToSceneObject(platform::engine::SceneObject& go, MovementComponent& movement);

private:
    MovementComponent& Mc();
    void ReadRunSpeedInTheAir(const platform::engine::SceneObject& model);

    CharacterMoveInput& input;
    core::Entity& entity;
    MovementComponent* mc = nullptr;
    float originalRunSpeed = 0.0f;
    float originalRunSpeedInTheAir = 0.0f;
    platform::engine::ObjectHandle original;
};

}  // namespace battle
