#pragma once

#include <cstdint>

#include "core/ListenerList.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class Entity;
}

namespace skills {
class Character;
}

namespace battle {

class DamageInfo;

// What the damage system tells the rest of the battle, the dungeon, the AI
// and the HUD. Each battle's damage system holds its own lists, empty when
// the battle starts, so no listener of an earlier battle is ever called.
struct DamageEvents {
    // An entity died, from a hit or otherwise.
    using EntityDeath = core::ListenerList<void(core::Entity& entity)>;
    // A resolved hit that is neither a heal nor a wind box: the caster's id
    // and the health the hit removed (2 to 6 for a miss).
    using OnEntityDealDamage = core::ListenerList<void(int32_t id, float damage)>;
    // The same hit as the target sees it; raised before OnEntityDealDamage.
    using OnEntityBeDealDamage =
        core::ListenerList<void(int32_t id, int32_t casterId, float damage, skills::DamageSource damageSource)>;
    // An entity died from a hit that had an attacker: the two fighters' skill
    // characters (none for an entity without a skill component).
    using EntityDeathByAttacker = core::ListenerList<void(skills::Character* attacker, skills::Character* victim)>;
    // Every resolved hit but wind boxes, heals included.
    using EntityTakeHpChange = core::ListenerList<void(const DamageInfo& hit)>;
    // The hero's health over its maximum, after every resolved hit on the
    // hero; the dungeon passes it on as its hero health signal.
    using MainCharacterHealthChange = core::ListenerList<void(float healthRatio)>;

    EntityDeath entityDeathEvent;
    OnEntityDealDamage On_EntityDealDamage;
    OnEntityBeDealDamage On_EntityBeDealDamage;
    EntityDeathByAttacker onEntityDeathByAttacker;
    EntityTakeHpChange onEntityTakeHpChange;
    MainCharacterHealthChange updateMainCharacterHealth;
};

}  // namespace battle
