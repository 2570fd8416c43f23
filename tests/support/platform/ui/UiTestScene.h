#pragma once

#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/UiEventSystem.h"

namespace platform::engine {
class Camera;
class SceneObject;
}  // namespace platform::engine

namespace test_support {

// An interface on an 800x600 screen: the game's layers named, the "UI"
// camera made (its middle, (0, 0), is the screen's (400, 300)), an event
// system, and controls placed in UI units.
class UiTestScene {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    UiTestScene();

    // A button with a widget and a touch area of that size, under the parent
    // (the "UI" camera's object by default), on the parent's layer.
    platform::engine::SceneObject& AddButton(const std::string& name, platform::engine::Vector2 position,
                                             platform::engine::Vector2 size, int depth = 0,
                                             platform::engine::SceneObject* parent = nullptr);
    platform::engine::Camera& Camera(const std::string& layer);
    platform::engine::SceneObject& Root() const { return *root_; }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::ui::UiEventSystem events{scene};

private:
    platform::engine::SceneObject* root_ = nullptr;
};

}  // namespace test_support
