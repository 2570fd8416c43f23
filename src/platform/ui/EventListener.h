#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::ui {

// Hands the touches of its object to whoever subscribes: game code listens
// to an object's touches without a component of its own.
class EventListener : public engine::Component, public UiEventHandler {
public:
    // The object's listener, added when it has none.
    static EventListener& Get(engine::SceneObject& object);

    UiEvent<> onClick;
    UiEvent<bool> onPress;
    UiEvent<> onDragStart;
    UiEvent<engine::Vector2> onDrag;
    UiEvent<> onDragEnd;

    void OnUiPress(bool pressed) override { onPress.Raise(pressed); }
    void OnUiClick() override { onClick.Raise(); }
    void OnUiDragStart() override { onDragStart.Raise(); }
    void OnUiDrag(engine::Vector2 delta) override { onDrag.Raise(delta); }
    void OnUiDragEnd() override { onDragEnd.Raise(); }
};

}  // namespace platform::ui
