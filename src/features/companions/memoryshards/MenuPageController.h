#pragma once

#include <functional>

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// Turns pages by swipes over its active descendants' touch areas: a drag
// to the right runs previousPageAction, any other nextPageAction, at most
// once per drag gesture. Whoever places it sets the two actions.
class MenuPageController final : public platform::engine::Component {
public:
    std::function<void()> nextPageAction = [] {};
    std::function<void()> previousPageAction = [] {};
    bool enableChangePage = false;

    void OnDragStart() { enableChangePage = true; }
    void OnDrag(float deltaX);

protected:
    void Awake() override;
};

void RegisterMenuPageControllerComponent(platform::engine::ComponentRegistry& registry);

}  // namespace features
