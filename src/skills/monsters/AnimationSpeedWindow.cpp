/*
 * Maps a speed window's settings to JSON keys and changes the caster's clip speed only on the
 * updates where the window reports that it opened or closed.
 */
#include "skills/monsters/AnimationSpeedWindow.h"

#include "platform/json/FieldTable.h"
#include "skills/engine/Character.h"

namespace skills {

const platform::json::FieldTable<AnimationSpeedWindowInfo>& AnimationSpeedWindowInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<AnimationSpeedWindowInfo>("AnimationSpeedWindowInfo")
                                  .Field("adjustAnimSpdFrom", &AnimationSpeedWindowInfo::adjustAnimSpdFrom)
                                  .Field("adjustAnimSpdTo", &AnimationSpeedWindowInfo::adjustAnimSpdTo)
                                  .Field("animSpeed", &AnimationSpeedWindowInfo::animSpeed);
    return table;
}

void AnimationSpeedWindow::Update(float elapsed, Character& caster) {
    const OneShotWindow::Steps steps = window.Advance(elapsed);
    // Opening is handled before closing, so if one update reports both, the clip ends at normal
    // speed.
    if (steps.opened) caster.AdjustCurrentAnimationSpeed(speed);
    if (steps.closed) caster.AdjustCurrentAnimationSpeed(kNormalSpeed);
}

}  // namespace skills
