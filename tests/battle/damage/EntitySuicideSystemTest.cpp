/*
 * Steps one fighter per case and checks how far its suicide countdown has moved and whether it was
 * marked for death.
 */
#include <gtest/gtest.h>

#include "battle/damage/HealthComponent.h"
#include "support/battle/DamageTestWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::DamageTestWorld;

TEST(EntitySuicideTest, OnlyALivingFighterWithACountdownCountsDown) {
    struct Case {
        const char* name;
        float countdown;
        bool alive;
        // The countdown after one step. Running out does not hold it at 0, so 0.01 ends as 0.01
        // minus the step, below zero. A fighter that does not count keeps its number: -1 without a
        // countdown, 1.0 when already dead.
        float left;
        DeathReason reason;
    };
    for (const Case& c : {Case{"counting", 1.0f, true, 1.0f - DamageTestWorld::kStep, DeathReason::Undifined},
                          Case{"no countdown", -1.0f, true, -1.0f, DeathReason::Undifined},
                          Case{"already dead", 1.0f, false, 1.0f, DeathReason::Undifined},
                          Case{"running out", 0.01f, true, 0.01f - DamageTestWorld::kStep, DeathReason::InstantKill}}) {
        SCOPED_TRACE(c.name);
        DamageTestWorld w;
        core::Entity& summon = w.Fighter("a", 0.0f);
        HealthComponent& health = w.Health(summon);
        health.SetSuicideCountdown(c.countdown);
        if (!c.alive) health.SetCurHealth(0.0f);
        // Without a model the death system leaves it alone: only the mark shows.
        w.Step();
        EXPECT_FLOAT_EQ(c.left, health.SuicideCountdown());
        EXPECT_EQ(c.reason, health.deathReason);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
