/*
 * Puts the projectile back at its first seen position while the hold lasts.
 */
#include "skills/monsters/Monster2000001/HoldInPlaceTrajectory.h"

namespace skills::Monster2000001 {

void HoldInPlaceTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    if (!hasStartPos) {
        startPos = currentPosition;
        hasStartPos = true;
    }
    // Counted before the check, so the first step's time already uses up hold time.
    elapsedTime += dt;
    if (IsHolding()) projectile.SetPosition(startPos);
}

}  // namespace skills::Monster2000001
