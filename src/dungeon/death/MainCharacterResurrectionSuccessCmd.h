#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Vector3.h"

#include "platform/inject/Command.h"

namespace av {
class SoundManager;
}
namespace config {
class ShakeCameraConfig;
}
namespace core {
class RoutineRunner;
}
namespace platform::engine {
class Camera;
class TimeSource;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
}

namespace dungeon {

class DungeonService;
class GameStaticData;
class IBattleModeLogic;
class Metric;
struct DisableInputAndAISignal;
struct SetEnableWarningMaskSignal;
struct UpdateMainCharacterHealthSignal;

// The paid resurrection: the run spends its one resurrection, the hero
// stands up where it fell with full health and plays "Spawn", immune to
// every damage for the clip's length + 3.25 s; the next frame the
// resurrection effect shows at its feet, its state machine and the dungeon
// tick again, the failed stage is reset and goes on, input and monster AI
// come back and the popup camera UI_1 is on again. 0.32 s later the camera
// shakes and the monsters near the hero are knocked away from it; the
// resurrection sound plays 0.1 s before the clip ends. An adventure
// resurrection goes to analytics and starts the tracking of the next death
// and of a loss again.
class MainCharacterResurrectionSuccessCmd final : public platform::inject::Command<> {
public:
    // The horizontal reach of the knock-back.
    static constexpr float distanceBeKnockback = 2.0f;

    // A monster as the knock-back sees it.
    struct KnockBackCandidate {
        float x = 0.0f;
        bool movable = true;
        bool clampPositionToGround = true;
        bool boss = false;
    };
    // How far and how long a qualified monster is pushed.
    struct KnockBackPush {
        float distance = 0.0f;
        float duration = 0.0f;
    };

    struct Services {
        DisableInputAndAISignal* disableInputAndAiSignal = nullptr;
        SetEnableWarningMaskSignal* setEnableWarningMaskSignal = nullptr;
        UpdateMainCharacterHealthSignal* updateMainCharacterHealthSignal = nullptr;
        DungeonService* board = nullptr;
        core::RoutineRunner* routines = nullptr;
        IBattleModeLogic* battleModeLogic = nullptr;
        // The camera component of the popup camera UI_1.
        platform::engine::Camera* popupCamera = nullptr;
        // Null: no analytics (the play state and clock are then not needed).
        Metric* metric = nullptr;
        GameStaticData* playState = nullptr;
        const platform::engine::TimeSource* time = nullptr;
        // Null or empty: no sound, no camera shake, no resurrection effect.
        av::SoundManager* sounds = nullptr;
        const config::ShakeCameraConfig* shakeConfig = nullptr;
        skills::HackToolsForEffector* effectPaths = nullptr;
        std::function<void(const std::string& path, platform::engine::Vector3 position)> spawnEffect;
    };

    // A missing service throws "{0} is null".
    explicit MainCharacterResurrectionSuccessCmd(Services services);
    explicit MainCharacterResurrectionSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute() override;

    // Whether the monster is pushed: movable, clamped to the ground and no
    // boss, whatever its distance. Within the reach it reports its
    // horizontal distance from the centre and the side of the centre as
    // seen from it (-1 when the centre is to its left); out of reach the
    // distance is 0, as it is for a monster right at the centre's x, and
    // neither is pushed.
    static bool IsAvailableToKnockBack(float centerX, const KnockBackCandidate& target, float& distanceX,
                                       int32_t& direction);
    // Next to the hero 2.5 units in 0.4 s, at the edge of the reach 0.5
    // units in 0.2 s.
    static KnockBackPush PushAt(float distanceX);

private:
    void SendResurrectionMetric();

    Services services;
};

}  // namespace dungeon
