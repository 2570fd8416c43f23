#pragma once

#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}

namespace ui {

// Makes the interface effect with that number among the effect paths under
// the parent, on the parent's layer. Its panels are drawn `panelDepthOffset`
// above the nearest panel over the parent, and, with `updateRenderqueue`,
// its particles are drawn in that order too (ours are drawn with their
// panel, so they always are). Null, logged, when the effect
// table has no path for the number or the template cannot be made.
platform::engine::SceneObject* InstantiateUIFx(const platform::inject::InjectionBinder& binder, int pathIndex,
                                               platform::engine::SceneObject& parent, int panelDepthOffset,
                                               bool updateRenderqueue);

// Keeps the effect under its parent for good, for a screen that shows its
// own effect again and again: the effect's automatic return to its pool
// (which would take it off the screen a second after each showing) is
// switched off.
void KeepWithHolder(platform::engine::SceneObject& effect);

// The first particle system in the effect, itself included; empty when it
// has none.
platform::engine::ObjectHandle FirstParticleSystem(platform::engine::SceneObject& effect);

}  // namespace ui
