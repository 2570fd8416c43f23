#pragma once

#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::engine {
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Particles running round a widget's edge: each child of the effect's object
// is one particle; the first `maxParticle` of them go round the anchor's
// rectangle once per `duration` seconds, evenly spaced, and stop after one
// round unless looping. The others stay hidden.
class ParticleRunAroundFx final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Effect/ParticleRunAroundFx";

    void Setup(const platform::engine::ObjectHandle& anchor, float duration, int maxParticle, bool loop);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    const platform::engine::ObjectHandle& Anchor() const { return anchor; }

protected:
    void Update(float deltaTime) override;

private:
    void Place();

    platform::engine::ObjectHandle anchor;
    float duration = 1.0f;
    int maxParticle = 1;
    bool loop = false;
    bool playing = false;
    float elapsed = 0.0f;
};

// The effect made from its template under the parent, on the parent's layer
// with its children; null (logged) when it cannot be made.
ParticleRunAroundFx* SpawnParticleRunAroundFx(const platform::inject::InjectionBinder* binder,
                                              platform::engine::SceneObject& parent);

void RegisterParticleRunAroundFx(platform::engine::ComponentRegistry& registry);

}  // namespace features
