/*
 * Finds an object's listener or adds one, so repeated Get calls share the same subscriptions.
 */
#include "platform/ui/EventListener.h"

#include "platform/engine/scene/SceneObject.h"

namespace platform::ui {

EventListener& EventListener::Get(engine::SceneObject& object) {
    if (auto* listener = object.GetComponent<EventListener>()) return *listener;
    return object.AddComponent<EventListener>();
}

}  // namespace platform::ui
