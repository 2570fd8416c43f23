#pragma once

#include <cstdint>

#include "platform/engine/scene/Component.h"

namespace core {
class EntityWorld;
}

namespace features {

// A self-hit trial of the damage pipeline: the entity world advances by one
// fixed step every frame (the engine's frames are its fixed steps), and the
// key T gives entityA a basic physical hit of its own current attack damage,
// with the be-hit effect. Whoever sets the trial up gives the world and the
// entities, named by id; without the world or entityA it does nothing.
// entityB is held for set-ups that want a second fighter.
class TestStatsAndDamage final : public platform::engine::Component {
public:
    static constexpr float kFixedStep = 0.02f;

    core::EntityWorld* world = nullptr;
    int32_t entityA = 0;
    int32_t entityB = 0;

    // The hit of T, on entityA; nothing without its world, the entity or its
    // health and attack.
    void HitSelf();

private:
    void Update(float deltaTime) override;
};

}  // namespace features
