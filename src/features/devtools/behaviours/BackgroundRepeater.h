#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Camera;
}
namespace platform::render {
class ShapeRenderer;
}

namespace features {

// A scrolling background tile: it drifts at `velocity`, and once its
// sprite lies wholly outside the view of the camera that draws it (the
// scene's first active camera drawing its layer), it jumps 1.6 sprite
// widths to the right, so a row of tiles keeps scrolling past.
class BackgroundRepeater final : public platform::engine::Component {
public:
    static constexpr float kJumpWidths = 1.6f;

    platform::engine::Vector3 velocity{-2.0f, 0.0f, 0.0f};
    // The sprite's box in world units, centred where the sprite is: taken
    // when the behaviour starts, moved with it every frame.
    platform::engine::Rect spriteBounds{};
    platform::render::ShapeRenderer* spriteRenderer = nullptr;
    float spriteWidth = 0.0f;

private:
    void Start() override;
    void Update(float deltaTime) override;
    const platform::engine::Camera* MainCamera() const;
};

}  // namespace features
