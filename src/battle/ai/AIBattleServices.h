#pragma once

#include <cstdint>
#include <optional>

#include "battle/templates/ArenaTier.h"
#include "core/ListenerList.h"
#include "skills/engine/EngineTypes.h"

namespace core {
class Entity;
}

namespace skills {
class ModifierWorld;
}

namespace battle {

class BattleEffects;
class DungeonObserverManager;
class GameAILog;

// What the AI's triggers and buffs reach of one battle beyond its AI
// context: the event lists triggers subscribe to (skill casts and attached
// modifiers from the run's observer, hits taken and deaths from the
// battle's damage system, the heroes' arcane form entered and left), the
// fighters as modifiers reach them, the arena duel's tier, the AI trace and the battle's effects.
// Each belongs to one battle and outlives its AI components; an event list
// left null raises nothing to its listeners, no modifier world means no
// bonus buffs, no log means no trace.
struct AIBattleServices {
    using BeDealDamage =
        core::ListenerList<void(int32_t id, int32_t casterId, float damage, skills::DamageSource damageSource)>;
    using EntityDeath = core::ListenerList<void(core::Entity& entity)>;
    using FormChange = core::ListenerList<void(core::Entity& fighter)>;

    DungeonObserverManager* observer = nullptr;
    BeDealDamage* beDealDamage = nullptr;
    EntityDeath* entityDeath = nullptr;
    FormChange* changeToArcaneForm = nullptr;
    FormChange* backToNormalForm = nullptr;
    skills::ModifierWorld* modifierWorld = nullptr;
    // Set in an arena duel only (undefined when the duel names none).
    std::optional<ArenaTier> arenaTier = std::nullopt;
    const GameAILog* log = nullptr;
    // Where the actions' warning effects are spawned; none shows none.
    BattleEffects* effects = nullptr;
};

}  // namespace battle
