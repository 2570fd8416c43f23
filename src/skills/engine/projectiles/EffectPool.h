#pragma once

#include "skills/engine/EngineTypes.h"

namespace skills {

// The battle's pool of effect instances.
class EffectPool {
public:
    virtual ~EffectPool() = default;

    // An instance of the template, placed at the position. Fails for a
    // template that was not preloaded.
    virtual platform::engine::SceneObject* Obtain(const ObjectTemplate& effectTemplate, Vector3 position) = 0;
};

}  // namespace skills
