#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::render {

// Lets templates name "ParticleSystem" (fields "duration", "startDelay",
// "startLifetime", "startSize", "looping", "playOnAwake") and
// "TrailRenderer" (field "time") and "LineRenderer" (no fields).
void RegisterRenderComponents(engine::ComponentRegistry& registry);

}  // namespace platform::render
