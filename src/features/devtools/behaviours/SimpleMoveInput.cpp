/*
 * Start ties the layer handles to scene objects, Update turns the keyboard axis into a step of the
 * object, and OnDevGui draws the layer switches. The switches work through the handles that Start
 * filled, and each layer's state is kept in its own flag. Movement and switches share nothing
 * else.
 */
#include "features/devtools/behaviours/SimpleMoveInput.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "core/Service.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/UiEventSystem.h"

namespace features {
namespace {

// One layer's button: its text follows the flag; a click flips the flag and
// shows or hides the layer when it is there.
void LayerSwitchButton(platform::ui::DevGui& gui, float left, const char* name, bool& enabled,
                 const platform::engine::ObjectHandle& layer) {
    const platform::engine::Rect rect{left, gui.ScreenHeight() - SimpleMoveInput::kButtonHeight, SimpleMoveInput::kButtonWidth,
                                      SimpleMoveInput::kButtonHeight};
    // The text is made before the click is known, so the new word shows from the next pass.
    if (!gui.Button(rect, fmt::format("{0} {1}", enabled ? "Disable" : "Enable", name))) return;
    enabled = !enabled;
    if (platform::engine::SceneObject* object = layer.Get()) object->SetActive(enabled);
}

}  // namespace

void SimpleMoveInput::Start() {
    // The order must match layerPaths: index 0 is fog, then FG, MG and BG.
    platform::engine::ObjectHandle* layers[] = {&fog, &FG, &MG, &BG};
    for (std::size_t i = 0; i < layerPaths.size(); ++i) {
        // A handle that is already tied wins over its path, and an empty path is not searched for.
        if (layers[i]->Get() != nullptr || layerPaths[i].empty()) continue;
        if (platform::engine::SceneObject* found = platform::ui::FindByPath(Owner().OwnerScene(), layerPaths[i]))
            *layers[i] = found->Handle();
    }
}

void SimpleMoveInput::Update(float deltaTime) {
    const auto keyboard = core::Service::Get<platform::engine::Input>();
    if (!keyboard) return;
    Move(keyboard->GetAxisRaw("Horizontal"), deltaTime);
}

void SimpleMoveInput::Move(float axis, float deltaTime) {
    // Zero has to leave here, because the sign test below would take it for a push to the negative
    // side.
    if (axis == 0.0f) return;
    // Along the object's own x axis, turned as the object is.
    const float distance = (axis > 0.0f ? 1.0f : -1.0f) * moveSpeed * deltaTime;
    platform::engine::Transform& transform = GetTransform();
    // RotationZ is in degrees. Turned by 90, the direction is (0, 1), so an axis of 0.3 held for
    // 0.5 seconds at speed 4 moves the object 2 units along y.
    const float radians = transform.RotationZ() * std::numbers::pi_v<float> / 180.0f;
    transform.SetPosition(transform.Position() + platform::engine::Vector3{std::cos(radians), std::sin(radians), 0.0f} * distance);
}

void SimpleMoveInput::OnDevGui(platform::ui::DevGui& gui) {
    // The left edges are 0, 120, 240 and 360, which leaves 20 between buttons 100 wide.
    LayerSwitchButton(gui, 0.0f * kButtonSpacing, "fog", enableFog, fog);
    LayerSwitchButton(gui, 1.0f * kButtonSpacing, "FG", enableFG, FG);
    LayerSwitchButton(gui, 2.0f * kButtonSpacing, "MG", enableMG, MG);
    LayerSwitchButton(gui, 3.0f * kButtonSpacing, "BG", enableBG, BG);
}

}  // namespace features
