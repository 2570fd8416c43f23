#pragma once

#include "skills/engine/EngineTypes.h"

namespace skills {

// The battle's pool of effect instances.
class EffectPool {
public:
    virtual ~EffectPool() = default;

    // An instance of the template, placed at the position; a template the
    // pool has not met yet is registered on the way. Fails for a template
    // that is not pooled.
    virtual platform::engine::SceneObject* Obtain(const ObjectTemplate& effectTemplate, Vector3 position) = 0;
};

}  // namespace skills
