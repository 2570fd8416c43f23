#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::tween {

// Lets templates name the tweens. Every tween reads "delay", "duration",
// "style" (Once, Loop, PingPong), "tweenGroup", "ignoreTimeScale", "curve"
// (keys as KeyframeCurve::FromJson reads them) and "enabled" (false: it
// waits to be played):
// - "TweenPosition": "from" and "to" as [x, y, z], "worldSpace";
// - "TweenScale": "from" and "to" as [x, y, z];
// - "TweenAlpha", "TweenHeight", "TweenFill": "from" and "to" as numbers;
// - "PlayTween": "tweenGroup", "includeChildren", "resetOnPlay",
//   "disableWhenFinished" (DoNotDisable, DisableAfterForward,
//   DisableAfterReverse).
void RegisterTweenComponents(engine::ComponentRegistry& registry);

}  // namespace platform::tween
