/*
 * Turns drags into page changes, one per gesture at most: the start of a drag sets
 * enableChangePage, and the first OnDrag after it clears the flag and picks the action. Awake
 * hooks both handlers to the touch areas.
 */
#include "features/companions/memoryshards/MenuPageController.h"

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/TouchArea.h"

namespace features {

void MenuPageController::OnDrag(float deltaX) {
    if (!enableChangePage) return;
    // Cleared before the action runs, so later movements of the same drag are ignored even if the
    // action is empty.
    enableChangePage = false;
    if (deltaX > 0.0f) {
        if (previousPageAction) previousPageAction();
    } else if (nextPageAction) {
        nextPageAction();
    }
}

void MenuPageController::Awake() {
    for (const auto& area : platform::engine::ComponentsInChildren<platform::ui::TouchArea>(Owner())) {
        // Areas inactive at this moment get no handlers here.
        if (!area->Owner().ActiveInHierarchy()) continue;
        platform::ui::EventListener& listener = platform::ui::EventListener::Get(area->Owner());
        // Clearing drops whatever handlers the listener already had, so others must be added after
        // this Awake.
        listener.onDragStart.Clear();
        listener.onDragStart.Add([this] { OnDragStart(); });
        listener.onDrag.Clear();
        listener.onDrag.Add([this](platform::engine::Vector2 delta) { OnDrag(delta.x); });
    }
}

void RegisterMenuPageControllerComponent(platform::engine::ComponentRegistry& registry) {
    registry.Register("MenuPageController", [](platform::engine::SceneObject& o, const platform::engine::ComponentFields&) {
        o.AddComponent<MenuPageController>();
    });
}

}  // namespace features
