/*
 * Hides a fighter once per cast, with Update opening and closing the window and Restore closing it
 * early.
 */
#include "skills/heroes/Character3/HidingWindow.h"

#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"

namespace skills::Character3 {

void HidingWindow::Update(float elapsed, Character& caster) {
    // isFinish keeps a closed window from opening again, since the clock stays past the start.
    if (elapsed >= invisibleStartTime && !isInvisible && !isFinish) {
        isInvisible = true;
        casterId = caster.Id();
        caster.TurnVisibility(false);
    }
    if (elapsed >= invisibleStartTime + invisibleDuration && isInvisible) {
        isInvisible = false;
        isFinish = true;
        caster.TurnVisibility(true);
    }
}

void HidingWindow::Restore(Environment& environment) {
    // Repeated calls therefore end here.
    if (!isInvisible) return;
    isInvisible = false;
    isFinish = true;
    if (Character* caster = casterId ? environment.FindCharacter(*casterId) : nullptr) caster->TurnVisibility(true);
}

}  // namespace skills::Character3
