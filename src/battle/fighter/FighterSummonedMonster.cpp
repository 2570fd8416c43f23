/*
 * Carries out commands for a summoned monster by finding its entity by id and passing them to its
 * mediator, movement or health component. Each command throws if the entity or the needed
 * component is missing.
 */
#include "battle/fighter/FighterSummonedMonster.h"

#include <fmt/format.h>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"

namespace battle {

namespace {

// Only the sign counts: -3 gives Left, while 5 and 0 both give Right.
Direction DirectionOf(int direction) { return direction < 0 ? Direction::Left : Direction::Right; }

}  // namespace

// A monster that has left and one lacking the component raise the same error.
template <class T>
T& FighterSummonedMonster::Require(const char* what) const {
    core::Entity* entity = world->GetEntity(entityId);
    T* component = entity != nullptr ? entity->GetComponent<T>() : nullptr;
    if (component == nullptr) {
        throw core::NullReferenceError(fmt::format("Summoned monster '{0}' has no {1}", entityId, what));
    }
    return *component;
}

int FighterSummonedMonster::UpdateDirection(int direction) {
    auto& mediator = Require<CharacterMediatorComponent>("mediator");
    mediator.UpdateDirection(DirectionOf(direction));
    // Read back from the mediator, so the caller gets the direction in force and not simply the
    // one requested.
    return static_cast<int>(mediator.Direction());
}

void FighterSummonedMonster::SetMovementDirection(int direction) {
    Require<MovementComponent>("movement").UpdateDirection(DirectionOf(direction));
}

void FighterSummonedMonster::QueueJump(float distance, float durationReachMaxHeight, float durationLandGround,
                                       float height) {
    JumpData jump;
    // SetData takes the height first and the distance last, the reverse of this method's
    // parameters; all four are floats, so the compiler would not notice a swap.
    jump.SetData(height, durationReachMaxHeight, durationLandGround, distance);
    Require<MovementComponent>("movement")
        .AddMovingRequest(JumpRequest(AccessLevel::HighAccess, jump, false, 0.0f, false));
}

void FighterSummonedMonster::SetSuicideCountdown(float seconds) {
    Require<HealthComponent>("health").SetSuicideCountdown(seconds);
}

}  // namespace battle
