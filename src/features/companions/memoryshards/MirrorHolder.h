#pragma once

#include <cstdint>

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What the three screens that show a mirror picture do with the object that
// holds it.

// Destroys whatever the holder holds, last child first, then makes the
// mirror's picture for the current hero in it; empty when it cannot be made.
platform::engine::ObjectHandle ShowMirrorIn(const platform::inject::InjectionBinder* binder,
                                            const platform::engine::ObjectHandle& holder, int32_t mirrorId);
// Plays the first particle system in the object or below it, if any.
void PlayFirstParticles(platform::engine::SceneObject* effect);

}  // namespace features
