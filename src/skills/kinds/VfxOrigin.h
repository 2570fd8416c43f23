#pragma once

#include "skills/engine/EngineTypes.h"

namespace skills {

class Character;
class Environment;
class Vfx;

// The point halfway between the map's left and right bounds, on the ground
// there.
Vector3 MapCenterOnGround(const Environment& environment);
// Where an effect frame's offset starts from: the caster's position (on the
// ground under it when the frame ignores the caster's height), the map
// centre on the ground, or the world origin for any other origin.
Vector3 VfxOrigin(const Vfx& vfx, const Character& caster, const Environment& environment);

}  // namespace skills
