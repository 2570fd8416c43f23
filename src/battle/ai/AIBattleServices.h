#pragma once

#include <cstdint>

#include "core/ListenerList.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class Entity;
}

namespace skills {
class ModifierWorld;
}

namespace battle {

class DungeonObserverManager;
class GameAILog;

// What the AI's triggers and buffs reach of one battle beyond its AI
// context: the event lists triggers subscribe to (skill casts and attached
// modifiers from the run's observer, hits taken and deaths from the
// battle's damage system), the fighters as modifiers reach them, and the
// AI trace. Each belongs to one battle and outlives its AI components; an
// event list left null raises nothing to its triggers, no modifier world
// means no bonus buffs, no log means no trace.
struct AIBattleServices {
    using BeDealDamage =
        core::ListenerList<void(int32_t id, int32_t casterId, float damage, skills::DamageSource damageSource)>;
    using EntityDeath = core::ListenerList<void(core::Entity& entity)>;

    DungeonObserverManager* observer = nullptr;
    BeDealDamage* beDealDamage = nullptr;
    EntityDeath* entityDeath = nullptr;
    skills::ModifierWorld* modifierWorld = nullptr;
    const GameAILog* log = nullptr;
};

}  // namespace battle
