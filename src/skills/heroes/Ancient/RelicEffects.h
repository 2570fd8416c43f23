#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace av {
class ParticleAutoReturnToPool;
}
namespace core {
class Entity;
}

namespace skills {
class Environment;
}

namespace skills::Ancient {

// An effect object a relic showed, in the life it was shown in: once the
// pool took it back (and perhaps handed it to another owner) it is not the
// relic's to move or end any more.
class HeldEffect {
public:
    HeldEffect() = default;
    explicit HeldEffect(platform::engine::SceneObject& effect);

    // None once it was destroyed or went back to its pool.
    platform::engine::SceneObject* Get() const;
    // Ends it now through its automatic return (on the object, else below
    // it); an effect without one is left alone. Not held afterwards.
    void End();

private:
    platform::engine::ObjectHandle handle;
    std::weak_ptr<av::ParticleAutoReturnToPool> life;
    int lifeId = 0;
};

// A point of the fighter's body, from its view cache: Ground its feet, Body
// its body centre, Head and any other its head pivot. Its position (its
// feet) when it has no view cache; none without a mediator either.
std::optional<Vector3> BodyPoint(const core::Entity& fighter, StatusEffectLayer layer);

// An effect of the battle's pool at the position. Throws
// core::InvalidOperationError naming the path when none could be made.
platform::engine::SceneObject& SpawnEffectAt(Environment& environment, const std::string& path, Vector3 position);

}  // namespace skills::Ancient
