#pragma once

#include <string>
#include <vector>

#include "av/effects/KeyframeCurve.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Color.h"
#include "platform/json/FieldTable.h"

// The effect and path records an action record carries.
namespace battle {

// The warning effect shown before an action.
struct ActionWarningEffect {
    // Seconds after the start before the effect appears.
    float delaySpawn = 0.0f;
    // Seconds the effect lives; -1: no timed removal.
    float lifeTime = -1.0f;
    // Resource path of the effect; empty: no effect.
    std::string effectPath;

    static const platform::json::FieldTable<ActionWarningEffect>& JsonFields();
};

// The rim-light colour effect of an action.
struct AIMaterialColorEffect {
    platform::engine::Color to;
    bool useEffect = false;

    static const platform::json::FieldTable<AIMaterialColorEffect>& JsonFields();
};

// The rim-light scale effect of an action.
struct AIMateralFloatEfect {
    AIMateralFloatEfect();

    float to = 0.0f;
    // Seconds.
    float duration = 0.0f;
    av::KeyframeCurve animationCurve;
    bool useEffect = false;

    static const platform::json::FieldTable<AIMateralFloatEfect>& JsonFields();
};

// One path shape of a flying fighter.
struct MovementInfo {
    // Low and high horizontal scale.
    platform::engine::Vector2 distanceX{1.0f, 1.0f};
    // Low and high vertical scale.
    platform::engine::Vector2 distanceY{1.0f, 1.0f};
    bool enable = true;
    bool overrideSpeed = false;
    // Units per second, when overrideSpeed is set.
    float speed = 2.0f;
    bool enableGraph = false;
    // The unit path shape.
    std::vector<platform::engine::Vector2> controlPoint{{0.0f, 0.0f}, {0.3f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.7f}};

    static const platform::json::FieldTable<MovementInfo>& JsonFields();
};

}  // namespace battle
