#pragma once

#include <memory>

namespace battle {
class DamageCalculationSystem;
}
namespace core {
class Entity;
class EntityWorld;
}  // namespace core

namespace dungeon {

class DefaultEnvironment;

// Reports the battle's deaths to the dungeon model: every dead fighter's
// running skills and modifiers stop; a dead monster with a configuration id
// becomes a dead-monster record of the environment (at the environment's
// time, as a Normal monster, with its spawn ticket); and every other fighter
// with skills hears of the death. A monster without a configuration id is
// neither recorded nor told to the others.
//
// It listens to this battle's damage system only while it lives, so a later
// battle never calls an earlier battle's listener. The environment and the
// world must outlive it.
class EntityDeathListener final : public std::enable_shared_from_this<EntityDeathListener> {
public:
    EntityDeathListener(battle::DamageCalculationSystem& damageCalculationSystem, DefaultEnvironment& environment,
                        core::EntityWorld& entityWorld);

    // Subscribes to the damage system's death event.
    void Act();
    void OnEntityDeath(core::Entity& entity);

private:
    battle::DamageCalculationSystem& damageCalculationSystem_;
    DefaultEnvironment& environment_;
    core::EntityWorld& entityWorld_;
};

}  // namespace dungeon
