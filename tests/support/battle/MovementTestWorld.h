#pragma once

#include <memory>
#include <vector>

#include "battle/movement/MovementConfigData.h"
#include "battle/movement/MovementSystem.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/battle/FakeFighterSkills.h"
#include "support/battle/TestMapColliders.h"

namespace battle::testing {

// A battle world on the test map with the movement system switched on at
// layer 1: fighters stand on its ground (y 0), with a movement, a mediator
// over a model with the default collision spheres on "NormalEntity", events,
// the default status and a skill character in its default state (skills).
class MovementTestWorld {
public:
    static constexpr float kStep = 0.02f;

    // Names the game's layers on the way.
    static platform::engine::ComponentRegistry& WithGameLayers(platform::engine::ComponentRegistry& registry);

    MovementTestWorld();

    // A fighter whose feet are at the position; the configuration defaults
    // to a new MovementConfigData.
    core::Entity& AddFighter(platform::engine::Vector3 position,
                             std::shared_ptr<const SimpleMovementConfigData> config = nullptr);
    // A fighter whose model has no collision configuration: it only
    // translates and is never grounded.
    core::Entity& AddFloatingFighter(platform::engine::Vector3 position);
    // A solid box (a ceiling, a wall) on "HardBlock".
    void AddBlock(platform::engine::Vector3 center, platform::engine::Vector3 size);
    // Runs the world's steps.
    void Step(int steps = 1);

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{WithGameLayers(registry)};
    platform::physics::PhysicsWorld2D physics{scene};
    test_support::TestMapColliders map{scene};
    core::EntityWorld world;
    test_support::FakeFighterSkills skills;
    MovementSystem& system;
};

}  // namespace battle::testing
