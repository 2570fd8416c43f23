/*
 * Fits an object to particular screens by looking the screen size up in a list of sizes, then
 * setting either a UI panel's clipping or a camera's rect, as mode says. An object without the
 * component its mode needs is left alone.
 */
#include "ui/widgets/SafeAreaController.h"

#include <algorithm>

#include "helpers/utils/ScreenUtils.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"

namespace ui {

bool SafeAreaController::IsSpecificSize(int width, int height) {
    return std::any_of(specificSizes.begin(), specificSizes.end(), [&](const platform::engine::Vector2& size) {
        // Exact comparison works because whole numbers of this size convert to float without
        // rounding. Orientation counts: an entry of 200 by 100 does not match a screen of 100 by
        // 200.
        return size.x == static_cast<float>(width) && size.y == static_cast<float>(height);
    });
}

void SafeAreaController::ExecuteScale() {
    const helpers::Utils::ScreenSize screen = helpers::Utils::GetScreenSize();
    const bool notched = IsSpecificSize(screen.width, screen.height);
    if (mode == Mode::UIPanel) {
        auto* panel = Owner().GetComponent<platform::ui::Panel>();
        if (panel == nullptr) return;
        if (!notched) {
            panel->clipping = platform::ui::Panel::Clipping::None;
            return;
        }
        Owner().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        panel->clipping = platform::ui::Panel::Clipping::ConstrainButDontClip;
        panel->clipOffset = {0.0f, 0.0f};
        // Starts at minus half the size to centre the region: 1000 by 600 gives -500, -300, 1000,
        // 600.
        panel->clipRegion = {-panelSize.x / 2.0f, -panelSize.y / 2.0f, panelSize.x, panelSize.y};
        return;
    }
    auto* camera = Owner().GetComponent<platform::engine::Camera>();
    if (camera == nullptr) return;
    // Assigned in both cases, so a later call on an unlisted size brings defaultRect back.
    camera->rect = notched ? cameraRect : defaultRect;
}

}  // namespace ui
