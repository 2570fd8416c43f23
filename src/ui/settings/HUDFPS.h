#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}

namespace ui {

// The frame-rate label: at the top left of the screen it shows the analytics
// meter's last half-second window ("FPS: 49.8"), white from 30, red above 10,
// yellow below. There is one in the game: a root object with an interface
// camera of its own, drawn over every other, kept across scene loads. The
// root counts every frame into the meter whether the label is shown or not.
class HUDFPS final : public platform::engine::Component {
public:
    // The meter's camera object, and its label below it.
    static constexpr const char* kObjectName = "HUDFPS";
    static constexpr const char* kLabelPath = "HUDFPS/Label";
    // The layer its camera alone draws.
    static constexpr const char* kLayerName = "HUD";

    // Shows or hides the label; the meter object is made in the scene on the
    // first call and kept across the game's scene loads from then on.
    static void Enable(platform::engine::Scene& scene, bool enable);

protected:
    void Update(float deltaTime) override;
};

}  // namespace ui
