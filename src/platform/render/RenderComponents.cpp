#include "platform/render/RenderComponents.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace platform::render {

void RegisterRenderComponents(engine::ComponentRegistry& registry) {
    registry.Register("ParticleSystem", [](engine::SceneObject& object, const engine::ComponentFields& fields) {
        ParticleSystem defaults;
        const float duration = fields.Float("duration", defaults.duration);
        const float startDelay = fields.Float("startDelay", defaults.startDelay);
        const float startLifetime = fields.Float("startLifetime", defaults.startLifetime);
        const float startSize = fields.Float("startSize", defaults.startSize);
        const bool looping = fields.Bool("looping", defaults.looping);
        const bool playOnAwake = fields.Bool("playOnAwake", defaults.playOnAwake);
        auto& system = object.AddComponent<ParticleSystem>();
        system.duration = duration;
        system.startDelay = startDelay;
        system.startLifetime = startLifetime;
        system.startSize = startSize;
        system.looping = looping;
        system.playOnAwake = playOnAwake;
    });
    registry.Register("TrailRenderer", [](engine::SceneObject& object, const engine::ComponentFields& fields) {
        const float time = fields.Float("time", 0.5f);
        object.AddComponent<TrailRenderer>().time = time;
    });
    registry.Register("LineRenderer",
                      [](engine::SceneObject& object, const engine::ComponentFields&) { object.AddComponent<LineRenderer>(); });
}

}  // namespace platform::render
