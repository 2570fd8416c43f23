#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}

namespace battle {

// How a kind of ground may be stood on; the ground probe reads the stand
// angle (degrees from the vertical beyond which ground is a wall).
class SuperCollisionType : public platform::engine::Component {
public:
    float StandAngle = 80.0f;
    float SlopeLimit = 80.0f;

    // The ground description every probe uses: a component on the scene's
    // object "DefaultSuperCollisionType", made when first asked for.
    static SuperCollisionType& Default(platform::engine::Scene& scene);
};

}  // namespace battle
