#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/UiDrawPass.h"

namespace core {
class Entity;
}
namespace dungeon {
class HUDView;
}
namespace platform::engine {
class Scene;
class SceneObject;
}  // namespace platform::engine

namespace app_test {

// The battle's screen as the player sees it: frames of the scene drawn into
// a recording, at the game's screen size, with the game's fonts and draw
// passes, and ways to find what the recording holds.
class BattleScreenReading {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 540;

    BattleScreenReading();

    // Draws the scene as it stands; the recording holds that frame.
    void Draw(const platform::engine::Scene& scene);
    const platform::render::RecordingRenderDevice& Recording() const { return recording; }

    // The first call drawn over the middle of the interface object at the
    // path (as the scene's paths read), or null; null too when the object is
    // not shown.
    const platform::render::DrawCommand* DrawnAt(const platform::engine::Scene& scene, std::string_view path) const;
    const platform::render::DrawCommand* DrawnAt(const platform::engine::Scene& scene,
                                                 const platform::engine::SceneObject& object) const;
    // The first text drawn with exactly that text whose box holds the
    // middle of the object (any place when the object is none), or null.
    const platform::render::DrawCommand* TextAt(std::string_view text, const platform::engine::Scene& scene,
                                                const platform::engine::SceneObject* object) const;
    // The label's own text at the path drawn over its middle, or null.
    const platform::render::DrawCommand* LabelDrawnAt(const platform::engine::Scene& scene,
                                                      std::string_view path) const;
    // The text the label at the path holds; empty when there is none.
    static std::string LabelText(const platform::engine::Scene& scene, std::string_view path);

private:
    std::unique_ptr<platform::render::FontMetrics> fonts;
    platform::render::WorldDrawPass world;
    platform::ui::UiDrawPass interface;
    platform::render::RecordingRenderDevice recording{kWidth, kHeight};
};

// The fighter HUD following the fighter's head, or null.
dungeon::HUDView* FighterHUDOf(const platform::engine::Scene& scene, const core::Entity& fighter);

// Where the battle camera shows that world point, in pixels from the top
// left of the screen; none without a battle camera.
std::optional<platform::engine::Vector2> WorldPointOnScreen(const platform::engine::Scene& scene,
                                                            platform::engine::Vector3 world);

// Where the battle camera shows the fighter's head pivot, in pixels from the
// top left of the screen; none without a head pivot or battle camera.
std::optional<platform::engine::Vector2> HeadOnScreen(const platform::engine::Scene& scene, const core::Entity& fighter);

}  // namespace app_test
