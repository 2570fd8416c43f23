#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/tween/EaseType.h"

namespace platform::engine {
class SceneObject;
}

namespace platform::camera {

// One stop of a cinematic: the camera eases to the target's position (and
// to the zoom, 2 seeing half as much) in easeInDuration seconds, calls
// onReached, holds for holdDuration seconds and calls onLeftTarget.
struct CinematicTarget {
    engine::ObjectHandle target;
    float easeInDuration = 1.0f;
    float holdDuration = 1.0f;
    float zoom = 1.0f;
    tween::EaseType easeType = tween::EaseType::EaseOut;
    std::function<void()> onReached;
    std::function<void()> onLeftTarget;
};

// Takes the camera from where it is through its targets in order, then back
// to where following would have it in endDuration seconds, and calls
// onCinematicFinished. Play() times the phases by the manual update's time
// step, PlayTimed() by the game clock read at each update. Every callback
// runs inside the update that reaches it. A play without targets has nothing
// to show: it finishes inside the play call.
class Camera2DCinematics : public engine::Component {
public:
    // In blocks ended lists left: a battle's camera is new with the battle.
    memory::ObjectList<CinematicTarget> cinematicTargets;
    float endDuration = 1.0f;
    tween::EaseType endEaseType = tween::EaseType::EaseOut;
    // Keep the view inside the numeric boundaries while playing.
    bool useNumericBoundaries = true;
    // Bars above and below the picture while playing (drawn by the renderer).
    bool letterbox = false;
    std::function<void()> onCinematicFinished;
    // Seconds of game time, for PlayTimed.
    std::function<float()> gameClock;

    void Play();
    // Throws platform::Error without a game clock.
    void PlayTimed();
    // Ends a play where it is, without callbacks.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    // The view of a playing cinematic after deltaTime more seconds, given
    // where following has the view and its half height there; position and
    // halfHeight hold those on the way in and the cinematic's on the way out.
    void Advance(float deltaTime, engine::Vector2& position, float& halfHeight);

private:
    void BeginPlay(bool timed);
    // The stop's position, or where the last phase ended when its object is gone.
    engine::Vector2 StopPosition(const CinematicTarget& stop) const;

    bool playing_ = false;
    bool timed_ = false;
    bool begun_ = false;
    float lastClock_ = 0.0f;
    // Phase 2i eases into stop i, 2i + 1 holds it, 2n is the way back.
    int phase_ = 0;
    float phaseElapsed_ = 0.0f;
    engine::Vector2 from_{};
    float fromZoom_ = 1.0f;
};

}  // namespace platform::camera
