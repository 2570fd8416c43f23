/*
 * Works out the world point from which an effect is placed, choosing by the origin the effect
 * names and asking the environment for ground heights.
 */
#include "skills/kinds/VfxOrigin.h"

#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/PresentationPayloads.h"

namespace skills {

Vector3 MapCenterOnGround(const Environment& environment) {
    // Only the horizontal middle is worked out here: bounds of -8 and 12 give x = 2, and the clamp
    // supplies the ground under it.
    return environment.ClampPositionToGround(
        {(environment.MostRightOfMap() + environment.MostLeftOfMap()) * 0.5f, 0.0f, 0.0f});
}

Vector3 VfxOrigin(const Vfx& vfx, const Character& caster, const Environment& environment) {
    switch (vfx.CoordinateOrigin()) {
        case CoordinateOrigin::CasterPosition:
            return vfx.IgnoreCasterPositionOnYAxis() ? environment.ClampPositionToGround(caster.Position())
                                                     : caster.Position();
        case CoordinateOrigin::MapCenterPosition:
            return MapCenterOnGround(environment);
        default:
            return {};
    }
}

}  // namespace skills
