#pragma once

#include <string>

#include "skills/engine/EngineTypes.h"

namespace skills {

class ModifierVfxTarget;

// A pooled effect spawned at the position; none for an empty path. An error
// while spawning is logged (message, line break, stack trace) and answers
// none: a modifier goes on without its effect.
platform::engine::SceneObject* SpawnEffectGuarded(ModifierVfxTarget& target, const std::string& path,
                                                  Vector3 position);

// The one looping effect a modifier shows on its target: spawned when none
// is held, moved along with its anchor, handed back to its pool. Its status
// loop sounds while the effect is out (see ModifierVfxTarget).
class LoopingEffect {
public:
    explicit LoopingEffect(ModifierVfxTarget& target) : target(target) {}
    // The loop is let go; the effect itself stays with the pool's owner.
    ~LoopingEffect();
    LoopingEffect(const LoopingEffect&) = delete;
    LoopingEffect& operator=(const LoopingEffect&) = delete;

    // Spawns it when none is held (see SpawnEffectGuarded).
    void Play(const std::string& path, Vector3 position);
    // Nothing when none is held.
    void MoveTo(Vector3 position);
    // Back to its pool; none is held afterwards.
    void Return();
    platform::engine::SceneObject* Get() const { return effect; }

private:
    void ReleaseLoop();

    ModifierVfxTarget& target;
    platform::engine::SceneObject* effect = nullptr;
    // The effect's path while its status loop is held: the lasting copy.
    const std::string* loopPath = nullptr;
};

}  // namespace skills
