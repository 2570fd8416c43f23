#pragma once

#include <functional>

#include "skills/engine/frames/CameraFxPlayer.h"

namespace core {
class Entity;
class RoutineRunner;
struct ScaleGameTimeSignal;
}  // namespace core

namespace battle {

// The battle camera as skills' camera effects see it: their shakes and
// cinematics become requests on the camera entity's CameraComponent, their
// slow motion goes through the game's time-scale signal and a routine.
class EntityBattleCamera final : public skills::BattleCamera {
public:
    EntityBattleCamera(core::Entity& cameraEntity, core::ScaleGameTimeSignal& scaleGameTime,
                       core::RoutineRunner& routineRunner)
        : cameraEntity_(cameraEntity), scaleGameTime_(scaleGameTime), routineRunner_(routineRunner) {}

    // Both throw core::ArgumentError naming an access level or ease kind that
    // does not exist.
    void QueueShake(const Shake& shake) override;
    // Dropped while the camera has no scene camera.
    void QueueCinematic(const Cinematic& cinematic) override;
    void ScaleGameTime(float timeScale) override;
    // Stops with the scene.
    void AfterScaledSeconds(float seconds, std::function<void()> then) override;

private:
    core::Entity& cameraEntity_;
    core::ScaleGameTimeSignal& scaleGameTime_;
    core::RoutineRunner& routineRunner_;
};

}  // namespace battle
