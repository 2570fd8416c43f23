#pragma once

#include "skills/engine/frames/FighterEntities.h"
#include "skills/engine/modifiers/ModifierEntity.h"

namespace battle {

class MovementComponent;

// The skill engine's views of a fighter's movement (the modifiers' and the
// frame runners'), over its MovementComponent: the engine's dash and run
// descriptions become moving requests, its pulls velocity modifiers. The
// component must outlive it.
class MovementFighterMotion final : public skills::FighterMotion, public skills::FighterMovement {
public:
    explicit MovementFighterMotion(MovementComponent& movement) : movement(movement) {}

    void SetVelocity(skills::Vector2 velocity) override;
    int32_t Direction() const override;
    void AddMovingRequest(const skills::DashRequest& request) override;
    void AddMovingRequest(const skills::RunRequest& request) override;
    int32_t AddVelocityModifier(skills::Vector2 valueRight, skills::Vector2 valueLeft,
                                skills::VelocityModifierType type) override;
    bool RemoveVelocityModifier(int32_t id) override;

    void ForceStopMove() override;
    void ResumeLastMove() override;
    void DeleteMovingRequest() override;

private:
    MovementComponent& movement;
};

}  // namespace battle
