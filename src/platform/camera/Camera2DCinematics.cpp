/*
 * Runs a cinematic as a numbered sequence of phases, easing into and holding each stop and then
 * easing back to the followed view. BeginPlay only resets the state; the starting point is read at
 * the first Advance. Each Advance first finishes the phases its time step covers, calling their
 * callbacks, and then works out the view from the phase it ends in. from_ and fromZoom_ carry the
 * end of one phase into the next.
 */
#include "platform/camera/Camera2DCinematics.h"

#include <utility>

#include "platform/Error.h"
#include "platform/camera/PhaseTime.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::camera {

namespace {

// The zoom divides the half height, so zero or a negative value is replaced by 1, which leaves the
// size unchanged.
float SafeZoom(float zoom) { return zoom > 0.0f ? zoom : 1.0f; }

void CallIfSet(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;  // the callback may replace the targets, its own among them
    copy();
}

}  // namespace

void Camera2DCinematics::Play() { BeginPlay(false); }

void Camera2DCinematics::PlayTimed() {
    // Checked before BeginPlay touches anything, so a play already running is not disturbed by the
    // throw.
    if (!gameClock) throw Error("Camera2DCinematics: a timed play needs a game clock");
    BeginPlay(true);
}

void Camera2DCinematics::BeginPlay(bool timed) {
    timed_ = timed;
    phase_ = 0;
    phaseElapsed_ = 0.0f;
    begun_ = false;
    if (cinematicTargets.empty()) {
        playing_ = false;
        CallIfSet(onCinematicFinished);
        return;
    }
    playing_ = true;
    // Read at the play call, so the first step counts the game time since then.
    if (timed_) lastClock_ = gameClock();
}

engine::Vector2 Camera2DCinematics::StopPosition(const CinematicTarget& stop) const {
    if (const engine::SceneObject* object = stop.target.Get()) {
        const auto position = object->GetTransform().Position();
        return {position.x, position.y};
    }
    // An ease towards a vanished object then has the same start and end, so the view stays in
    // place while the phase runs out.
    return from_;
}

void Camera2DCinematics::Advance(float deltaTime, engine::Vector2& position, float& halfHeight) {
    if (!playing_) return;
    const engine::Vector2 followed = position;
    const float baseHalfHeight = halfHeight;
    if (!begun_) {
        // From where the view is, which a cinematic cut short may have left
        // away from the followed point.
        begun_ = true;
        const auto current = GetTransform().Position();
        from_ = {current.x, current.y};
        fromZoom_ = 1.0f;
    }
    float step = deltaTime;
    if (timed_) {
        const float now = gameClock();
        step = now - lastClock_;
        lastClock_ = now;
    }
    phaseElapsed_ += step;
    const int stops = static_cast<int>(cinematicTargets.size());
    // Finish every phase this step reaches, carrying the time left over.
    while (playing_) {
        const bool back = phase_ >= 2 * stops;
        // With two stops, phases 0 and 1 belong to stop 0, 2 and 3 to stop 1, and 4 is the way
        // back. There index equals the number of stops, so it must not be used to read the list.
        const int index = phase_ / 2;
        const float duration = back ? endDuration
                               : phase_ % 2 == 0 ? cinematicTargets[index].easeInDuration
                                                 : cinematicTargets[index].holdDuration;
        if (!PhaseTime::Reached(phaseElapsed_, duration)) break;
        phaseElapsed_ = PhaseTime::Remainder(phaseElapsed_, duration);
        if (back) {
            playing_ = false;
            CallIfSet(onCinematicFinished);
            break;
        }
        const CinematicTarget& stop = cinematicTargets[index];
        // Set before the phase moves on: the hold shows these values, and the next ease starts
        // from them.
        from_ = StopPosition(stop);
        fromZoom_ = SafeZoom(stop.zoom);
        ++phase_;
        // phase_ has already moved on, so odd means an ease in has just ended and even means a
        // hold has. One long step can pass several phases: with 1 s to ease and 1 s to hold, 2.5 s
        // calls both callbacks and leaves 0.5 s for the next phase.
        CallIfSet(phase_ % 2 == 1 ? stop.onReached : stop.onLeftTarget);
        if (cinematicTargets.size() != static_cast<std::size_t>(stops)) {
            // A callback changed the stops: the play cannot go on with them.
            playing_ = false;
            break;
        }
    }
    // A play that ended leaves position and halfHeight as given, so the caller shows the followed
    // view.
    if (!playing_) return;

    const bool back = phase_ >= 2 * stops;
    const bool holding = !back && phase_ % 2 == 1;
    // The way back aims at the followed point of this very update, so it meets a target that is
    // still moving.
    engine::Vector2 to = followed;
    float toZoom = 1.0f;
    tween::EaseType ease = endEaseType;
    float duration = endDuration;
    if (!back) {
        const CinematicTarget& stop = cinematicTargets[phase_ / 2];
        to = StopPosition(stop);
        toZoom = SafeZoom(stop.zoom);
        ease = stop.easeType;
        duration = stop.easeInDuration;
    }
    if (holding) {
        position = from_;
        halfHeight = baseHalfHeight / fromZoom_;
        return;
    }
    const float t = duration > 0.0f ? phaseElapsed_ / duration : 1.0f;
    position = {tween::Ease(ease, from_.x, to.x, t), tween::Ease(ease, from_.y, to.y, t)};
    // The zoom factor is eased, not the half height: halfway through a linear ease from 1 to 2, a
    // base of 6 gives 6 / 1.5 = 4.
    halfHeight = baseHalfHeight / tween::Ease(ease, fromZoom_, toZoom, t);
}

}  // namespace platform::camera
