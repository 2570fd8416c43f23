#pragma once

#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// Value types and opaque handles the skill engine passes around. The engine
// never looks inside the engine objects below: the skill factory resolves them
// from configuration and the battle world's implementations of the engine's
// ports consume them.

namespace platform::engine {
class SceneObject;
}

namespace core {
class ResourcesLoader;
}

namespace config {
class AbsHeroData;
}

namespace skills {

using Vector2 = platform::engine::Vector2;
using Vector3 = platform::engine::Vector3;

// An effect or object template, instantiated through Environment.
class ObjectTemplate {
public:
    virtual ~ObjectTemplate() = default;
};

// A render material a skill swaps onto the caster.
class RenderMaterial {
public:
    virtual ~RenderMaterial() = default;
};

// A keyframed speed profile handed to the fighter's dash.
class EasingCurve {
public:
    virtual ~EasingCurve() = default;
};

// A camera control request queued on the battle camera.
class CameraControl {
public:
    virtual ~CameraControl() = default;
};

// Skill data of the assembly the engine only carries along.
class ModifierConfig;
class EventFrameConfig;

// Facing of a fighter: Left -1, Right 1.
enum class Direction : int32_t { Left = -1, Right = 1 };

// What kind of action a hit comes from.
enum class DamageSource : int32_t { BasicAttack = 0, Skill = 1 };

}  // namespace skills
