#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/view/FighterHUD.h"

namespace battle {
class FrameCounter;
class HUDConfig;
}  // namespace battle
namespace platform::engine {
class Camera;
}

namespace dungeon {

class HUDConfigInScene;
class HUDUtils;

// Builds each fighter's HUD from the pooled HUD parent: its follower keeps
// it over the fighter's head pivot, seen through the battle camera and drawn
// by the HUD's interface camera, and its view shows what the battle tells
// the fighter. Floating texts start at offsets drawn from the battle's tick
// count, so the same battle shows the same picture.
class HUDFighterFactory final : public battle::FighterHUDFactory {
public:
    struct Services {
        HUDUtils& utils;
        const HUDConfigInScene& templates;
        const battle::HUDConfig& styles;
        const battle::FrameCounter& frames;
        // The battle camera, looked up when a HUD is built (the camera is set
        // up after the pool).
        std::function<platform::engine::Camera*()> gameCamera;
        platform::engine::Camera* uiCamera = nullptr;
        std::string blockWord;
    };

    // The follower's offset over the head pivot, in interface units.
    static constexpr float kHeadOffset = 10.0f;

    explicit HUDFighterFactory(Services services);

    std::unique_ptr<battle::FighterHUD> Build(float maxHealth, float curHealth, platform::engine::SceneObject* pivot,
                                              battle::HpBarType hpBarType, bool isAlly) override;

private:
    Services services;
};

}  // namespace dungeon
