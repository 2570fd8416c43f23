#pragma once

#include "platform/tween/Tweener.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::tween {

// A tween that moves nothing: it only takes its duration, so a tween group
// that holds it lasts at least that long.
class TweenTimer final : public Tweener {
protected:
    void OnSample(float, bool) override {}
};

// Lets templates name "TweenTimer" with the fields every tween reads.
void RegisterTweenTimer(engine::ComponentRegistry& registry);

}  // namespace platform::tween
