#pragma once

#include <functional>
#include <string>

#include "platform/engine/Vector3.h"

namespace platform::engine {
class Random;
class SceneObject;
}  // namespace platform::engine

namespace battle {

class BattleEffects;

// What a soul uses on its way: the battle's effects (its hit effect on
// arrival, and the pool its drop effect goes back to), the generator for
// looks only its arc is drawn from, and what plays the pick-up sound. Each
// may be missing; the soul then does without. The hit effect's path is the
// thrower's, which outlives its souls: souls thrown by the hundred share it.
struct SoulFlightServices {
    BattleEffects* effects = nullptr;
    const std::string* hitEffectPath = nullptr;
    platform::engine::Random* looks = nullptr;
    std::function<void()> onObtained;
};

// The flight of one soul to its target, as the soul templates' views
// ("SoulView" and "SoulView2" of the battle screen) draw it; the views
// implement it beside being components.
class SoulFlightView {
public:
    virtual ~SoulFlightView() = default;

    // The object the soul flies to.
    virtual void SetTarget(platform::engine::SceneObject* target) = 0;
    virtual void SetServices(SoulFlightServices services) = 0;
    // Takes the drop effect along and starts the flight after the delays.
    virtual void StartEffect(platform::engine::SceneObject& fx, platform::engine::Vector3 targetOffset, float delay,
                             float delayMove) = 0;
};

}  // namespace battle
