/*
 * Translates the skills' plain camera effect data into battle camera requests. Numeric levels,
 * eases and shake ids are checked and converted before a control is built from them. The finished
 * control goes into the CameraComponent's queue, where it still has to win against the running
 * control. Time effects bypass that queue.
 */
#include "battle/camera/EntityBattleCamera.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "battle/camera/CameraComponent.h"
#include "battle/camera/CinematicCameraControl.h"
#include "battle/camera/ShakeCameraControl.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "core/routines/RoutineRunner.h"

namespace battle {

namespace {

CameraAccessLevel LevelOf(int32_t value) {
    const auto level = CameraAccessLevelOf(value);
    if (!level) throw core::ArgumentError(fmt::format("Unknown camera access level {0}", value));
    return *level;
}

platform::tween::EaseType EaseOf(int32_t value) {
    const auto ease = platform::tween::EaseTypeOf(value);
    if (!ease) throw core::ArgumentError(fmt::format("Unknown camera ease type {0}", value));
    return *ease;
}

// The range check relies on BossAppearInTutorial being the last id, so an id added after it is
// rejected until this bound is changed. A bare cast would let through numbers that name no id.
config::ShakeCameraConfigId ShakeIdOf(int32_t value) {
    if (value < 0 || value > static_cast<int32_t>(config::ShakeCameraConfigId::BossAppearInTutorial))
        throw core::ArgumentError(fmt::format("Unknown camera shake id {0}", value));
    return static_cast<config::ShakeCameraConfigId>(value);
}

// Both parameters are taken by value so that they live in the coroutine's frame during the wait; a
// reference could dangle by the time it resumes. The callback must not be empty, since calling an
// empty std::function throws.
core::Routine CallAfter(float seconds, std::function<void()> then) {
    co_await core::WaitSeconds{seconds};
    then();
}

}  // namespace

void EntityBattleCamera::QueueShake(const Shake& shake) {
    auto* camera = cameraEntity_.GetComponent<CameraComponent>();
    // Without a component the shake is dropped before its numbers are checked, so bad ids throw
    // only when there is a camera.
    if (!camera) return;
    const config::ShakeCameraData data(shake.strength, shake.duration, shake.vibrato, shake.smoothness,
                                       shake.randomness, shake.useRandomInitialAngel, shake.rotation,
                                       ShakeIdOf(shake.configId));
    camera->AddControl(std::make_unique<ShakeCameraControl>(LevelOf(shake.accessLevel), data));
}

void EntityBattleCamera::QueueCinematic(const Cinematic& cinematic) {
    auto* camera = cameraEntity_.GetComponent<CameraComponent>();
    if (!camera || !camera->camera) return;
    // Level and end ease are converted before the loop because each stop creates a scene object,
    // and a bad value here should throw before any exist.
    const CameraAccessLevel level = LevelOf(cinematic.accessLevel);
    const platform::tween::EaseType endEase = EaseOf(cinematic.endEaseType);
    CinematicStops stops;
    stops.reserve(cinematic.targets.size());
    for (const CinematicStop& stop : cinematic.targets) {
        // Targets are two-dimensional, so their markers lie at z = 0.
        stops.emplace_back(*camera->camera, platform::engine::Vector3{stop.targetPos.x, stop.targetPos.y, 0.0f},
                           stop.easeInDuration, stop.holdDuration, stop.zoom, EaseOf(stop.easeType));
    }
    // The finish callback and play mode keep their defaults: nothing is called at the end, and
    // mode 1 is played.
    camera->AddControl(
        std::make_unique<CinematicCameraControl>(level, std::move(stops), cinematic.endDuration, endEase));
}

void EntityBattleCamera::ScaleGameTime(float timeScale) { scaleGameTime_.Dispatch(timeScale); }

void EntityBattleCamera::AfterScaledSeconds(float seconds, std::function<void()> then) {
    routineRunner_.StartRoutine(CallAfter(seconds, std::move(then)), true);
}

}  // namespace battle
