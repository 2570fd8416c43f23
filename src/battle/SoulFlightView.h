#pragma once

#include "platform/engine/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace battle {

// The flight of one soul to its target, as the soul templates' views
// ("SoulView" and "SoulView2" of the battle screen) draw it; the views
// implement it beside being components.
class SoulFlightView {
public:
    virtual ~SoulFlightView() = default;

    // The object the soul flies to.
    virtual void SetTarget(platform::engine::SceneObject* target) = 0;
    // Takes the drop effect along and starts the flight after the delays.
    virtual void StartEffect(platform::engine::SceneObject& fx, platform::engine::Vector3 targetOffset, float delay,
                             float delayMove) = 0;
};

}  // namespace battle
