/*
 * Adds up frame time since the last enable and raises the listeners once the total reaches the
 * duration; registration lets a template add the component by name.
 */
#include "core/routines/Timer.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace core {

void Timer::OnEnable() {
    elapsed_ = 0.0f;
    fired_ = false;
}

void Timer::Update(float deltaTime) {
    if (fired_) return;
    elapsed_ += deltaTime;
    if (elapsed_ < duration) return;
    // Set before the raise, so if a listener leads to OnEnable, the cleared flag survives and the
    // new count runs.
    fired_ = true;
    listeners_.Raise();
}

void RegisterRoutineComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("Timer", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields& fields) {
        object.AddComponent<Timer>(fields.Float("duration", 0.0f));
    });
}

}  // namespace core
