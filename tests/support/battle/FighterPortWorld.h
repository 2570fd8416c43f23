#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/EffectPool.h"
#include "battle/fighter/FighterModifierEntity.h"
#include "battle/fighter/FighterWorld.h"
#include "config/fighters/AbsHeroData.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "support/battle/MovementTestWorld.h"
#include "support/skills/FakeSkillTables.h"
#include "support/skills/FighterEntityWorld.h"

namespace battle::testing {

// A battle world of fighters built by hand as the battle builds them, seen
// through the battle's fighter world: each stands on the test map's ground
// (movement, mediator over a model, events, status) with health and attack
// from a stat block (by default: health 1000, attack 100, defence 50, magic
// resistance 20, damage reduction 0.1, magic barrier 4, dodge 0.05, critical
// chance 0.1, critical damage 1.5, skill critical chance 0.2, skill critical
// damage 2, skill damage 0.3, knockback weight 2, knockdown weight 3), no
// stats cap and a maximum run speed of 20. The effect pool pools "Fx/Spark".
class FighterPortWorld {
public:
    using Fill = std::function<void(config::EntityAbilities&)>;

    FighterPortWorld();

    // The stat block is the default one, then changed by fill.
    core::Entity& AddFighter(platform::engine::Vector3 position, const Fill& fill = {});
    FighterModifierEntity& Port(const core::Entity& fighter);
    HealthComponent& Health(core::Entity& fighter);

    MovementTestWorld battle;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::vector<skills::EffectEditorInfo> effectEntries;
    skills::HackToolsForEffector effectTable{effectEntries};
    skills::testing::FakeSkillTables tables;
    std::shared_ptr<EffectPool> effects;
    // Holds the effect pool under VFX_POOL, as the battle's blackboard does.
    core::BlackBoard board;
    FighterWorld fighters;

private:
    skills::testing::BeatableFighterRows rows;
};

}  // namespace battle::testing
