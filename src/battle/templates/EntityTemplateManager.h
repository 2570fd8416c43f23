#pragma once

#include "core/ecs/IEntityTemplate.h"

namespace core {
class BlackBoard;
class Entity;
class EntityWorld;
}  // namespace core

namespace battle {

// Registers the battle's entity templates in the battle's entity world once
// per battle scene (the dungeon's set-up keeps it on the blackboard under
// ENTITY_TEMPLATE), and creates entities of each kind from them, so callers
// never name a template. The projectile entity is the kind registered so far.
class EntityTemplateManager {
public:
    // The blackboard outlives the manager; the templates read the battle's
    // services from it.
    explicit EntityTemplateManager(const core::BlackBoard& dungeonBlackBoard) : dungeonBlackBoard_(dungeonBlackBoard) {}

    // Keeps the world and registers every template in it. Once per world:
    // the world refuses a name registered twice.
    void Init(core::EntityWorld& world);

    // A projectile entity from the caller's argument array, handed to the
    // template unchanged. Requires Init.
    core::Entity& CreateProjectile(const core::TemplateArgs& templateArgs);

private:
    const core::BlackBoard& dungeonBlackBoard_;
    core::EntityWorld* entityWorld = nullptr;
};

}  // namespace battle
