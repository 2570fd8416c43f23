/*
 * Derives each request from the step number and the fighter's place in the list alone, so a drill
 * can be repeated exactly.
 */
#include "support/battle/FighterDrills.h"

#include <cstddef>

#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"

namespace battle::testing {

void FighterDrills::Post(int step) {
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        MovementComponent& m = *fighters[i]->GetComponent<MovementComponent>();
        // Each fighter is 7 steps ahead of the one before: fighter 0 dashes at step 10, fighter 1
        // at step 3, since 3 + 7 = 10.
        const int phase = (step + static_cast<int>(i) * 7) % 60;
        const Direction dir = (step / 300) % 2 == 0 ? Direction::Right : Direction::Left;
        m.AddMovingRequest(RunRequest(AccessLevel::UserAccess, m.runData, dir, true, false));
        if (phase == 10) m.AddMovingRequest(DashRequest(AccessLevel::UserAccess, m.dashData, false, true));
        if (phase == 40) m.AddMovingRequest(JumpRequest(AccessLevel::UserAccess, m.jumpData, false, 0.0f, false));
    }
}

}  // namespace battle::testing
