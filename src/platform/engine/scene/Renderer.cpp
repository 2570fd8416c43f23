#include "platform/engine/scene/Renderer.h"

#include "platform/engine/scene/SceneObject.h"

namespace platform::engine {

void Renderer::CopyTo(SceneObject& copy) const { copy.AddComponent<Renderer>(materials_).SetEnabled(Enabled()); }

}  // namespace platform::engine
