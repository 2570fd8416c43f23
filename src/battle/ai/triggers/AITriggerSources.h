#pragma once

#include <cstdint>

#include "core/ListenerList.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class Entity;
}

namespace battle {

class DungeonObserverManager;

// The battle's own event lists that triggers subscribe to: skill casts and
// attached modifiers (the run's observer), hits taken and deaths (the
// battle's damage system). Each list belongs to one battle and outlives its
// AI components; one left null raises nothing to its triggers.
struct AITriggerSources {
    using BeDealDamage =
        core::ListenerList<void(int32_t id, int32_t casterId, float damage, skills::DamageSource damageSource)>;
    using EntityDeath = core::ListenerList<void(core::Entity& entity)>;

    DungeonObserverManager* observer = nullptr;
    BeDealDamage* beDealDamage = nullptr;
    EntityDeath* entityDeath = nullptr;
};

}  // namespace battle
