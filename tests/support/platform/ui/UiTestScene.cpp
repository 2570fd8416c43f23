/*
 * Sets up a user interface scene of fixed screen size and builds clickable objects in it. The
 * constructor makes the "UI" camera and keeps its object as the root, under which AddButton places
 * objects that are given no parent.
 */
#include "support/platform/ui/UiTestScene.h"

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "support/platform/GameLayers.h"

namespace test_support {

UiTestScene::UiTestScene() {
    // The layer names are loaded before a camera is asked for by layer name.
    LoadGameLayers();
    root_ = &Camera("UI").Owner();
}

platform::engine::Camera& UiTestScene::Camera(const std::string& layer) {
    return platform::ui::UiCamera::ForLayer(scene, layer, kWidth, kHeight);
}

platform::engine::SceneObject& UiTestScene::AddButton(const std::string& name, platform::engine::Vector2 position,
                                                      platform::engine::Vector2 size, int depth,
                                                      platform::engine::SceneObject* parent) {
    platform::engine::SceneObject& under = parent != nullptr ? *parent : *root_;
    platform::engine::SceneObject& object = scene.CreateObject(name, &under);
    // Taken from the actual parent, so a button under another camera's object goes on that
    // object's layer, not on "UI".
    object.SetLayer(under.Layer());
    // The position is relative to the parent: (20, 0) under an unscaled, unrotated parent at (100,
    // 0) lies at (120, 0) in the space above it.
    object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
    auto& widget = object.AddComponent<platform::ui::Widget>();
    // The size must be set before ResizeToWidget below, which fits the touch area to the widget.
    widget.width = size.x;
    widget.height = size.y;
    widget.depth = depth;
    object.AddComponent<platform::ui::TouchArea>().ResizeToWidget();
    object.AddComponent<platform::ui::Button>();
    return object;
}

}  // namespace test_support
