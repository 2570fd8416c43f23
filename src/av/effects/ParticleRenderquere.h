#pragma once

#include "platform/engine/scene/Component.h"

namespace av {

// Raises the draw order of its object's particle systems by `extra`, so
// they draw above the interface (previews in the shop set it to 0). The
// renderer reads it when it draws the object's particles.
class ParticleRenderquere final : public platform::engine::Component {
public:
    int extra = 0;
};

}  // namespace av
