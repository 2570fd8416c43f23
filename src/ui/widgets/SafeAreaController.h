#pragma once

#include <array>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"

namespace ui {

// Keeps the interface clear of the notch on the phones whose screens it
// knows: on those, a panel is constrained to a narrower region or a camera
// draws into a narrower viewport; on every other screen the panel does not
// clip and the camera takes the whole screen. Runs when it starts and on
// ExecuteScale.
class SafeAreaController : public platform::engine::Component {
public:
    enum class Mode { UIPanel = 0, Camera = 1 };

    // Screen sizes in pixels, (width, height), that get the adjustment; a
    // size listed in the other order (portrait) does not.
    static constexpr std::array<platform::engine::Vector2, 3> specificSizes{
        platform::engine::Vector2{1792.0f, 828.0f}, platform::engine::Vector2{2436.0f, 1125.0f},
        platform::engine::Vector2{2688.0f, 1242.0f}};
    static constexpr platform::engine::Rect defaultRect{0.0f, 0.0f, 1.0f, 1.0f};

    Mode mode = Mode::UIPanel;
    platform::engine::Rect cameraRect{0.05f, 0.0f, 0.9f, 1.0f};
    platform::engine::Vector2 panelSize{1404.0f, 720.0f};

    void ExecuteScale();
    // Whether the adjustment applies to a screen of that size.
    static bool IsSpecificSize(int width, int height);

protected:
    void Start() override { ExecuteScale(); }
};

}  // namespace ui
