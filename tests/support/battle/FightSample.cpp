/*
 * Reduces one step of a fight to plain numbers that can be compared and printed.
 */
#include "support/battle/FightSample.h"

#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"

namespace battle::testing {

FightSample SampleFight(int32_t step, const core::Entity& hero, const core::Entity* monster) {
    FightSample sample;
    sample.step = step;
    // The hero, and the monster when given, must carry both components, as the lookups are
    // dereferenced directly.
    sample.heroX = hero.GetComponent<CharacterMediatorComponent>()->Position().x;
    sample.heroHealth = hero.GetComponent<HealthComponent>()->CurHealth();
    // Without a monster its fields stay zero, so two samples taken after it left don't differ by
    // where it last stood.
    if (monster != nullptr) {
        sample.monsterInWorld = true;
        const auto at = monster->GetComponent<CharacterMediatorComponent>()->Position();
        sample.monsterX = at.x;
        sample.monsterY = at.y;
        sample.monsterHealth = monster->GetComponent<HealthComponent>()->CurHealth();
    }
    return sample;
}

std::ostream& operator<<(std::ostream& out, const FightSample& s) {
    return out << "step " << s.step << " hero (" << s.heroX << ") " << s.heroHealth << " monster (" << s.monsterX
               << ", " << s.monsterY << ") " << s.monsterHealth << (s.monsterInWorld ? "" : " gone");
}

}  // namespace battle::testing
