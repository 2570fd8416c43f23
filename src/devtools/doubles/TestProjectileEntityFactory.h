#pragma once

#include "battle/templates/EntityTemplateManager.h"
#include "core/BlackBoard.h"
#include "skills/assembly/ProjectileEntityFactory.h"

namespace battle {
class EffectPool;
}

namespace core {
class EntityWorld;
}

namespace devtools {

namespace detail {
// The blackboard a TestProjectileEntityFactory answers from; a base of its
// own, so it is built before the factory's base, which keeps it.
struct ProjectileBoard {
    core::BlackBoard board;
};
}  // namespace detail

// Makes the entities of ranged projectiles in an entity world of its own,
// away from any battle: the entity templates are registered in that world
// over a blackboard that carries only the effect pool the projectiles'
// objects come from and the templates themselves. The rules are the battle
// factory's: a frame without a ranged damage throws core::InvalidCastError,
// and the callback runs before the call returns.
class TestProjectileEntityFactory final : private detail::ProjectileBoard, public skills::ProjectileEntityFactory {
public:
    // The world must have no entity templates yet; the world and the pool
    // outlive the factory.
    TestProjectileEntityFactory(core::EntityWorld& entityWorld, battle::EffectPool& effectPool);

private:
    battle::EntityTemplateManager templates;
};

}  // namespace devtools
