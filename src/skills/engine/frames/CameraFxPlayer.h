#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "skills/engine/EngineTypes.h"

namespace skills {

class Character;
class EventFrame;

// The battle camera and the game clock as camera effects of skills use them.
// The battle world implements it.
class BattleCamera {
public:
    // The camera package's ease kinds.
    static constexpr int32_t kEaseOut = 1;
    // Camera requests of skills come at this access level.
    static constexpr int32_t kSkillAccessLevel = 2;

    struct Shake {
        int32_t accessLevel = 0;
        Vector2 strength;
        float duration = 0.0f;
        int32_t vibrato = 0;
        float smoothness = 0.0f;
        float randomness = 0.0f;
        bool useRandomInitialAngel = false;
        Vector3 rotation;
        int32_t configId = 0;

        friend bool operator==(const Shake&, const Shake&) = default;
    };
    // One stop of a cinematic: ease in to the point, hold, at a zoom.
    struct CinematicStop {
        Vector2 targetPos;
        float easeInDuration = 0.0f;
        float holdDuration = 0.0f;
        float zoom = 1.0f;
        int32_t easeType = kEaseOut;

        friend bool operator==(const CinematicStop&, const CinematicStop&) = default;
    };
    struct Cinematic {
        int32_t accessLevel = kSkillAccessLevel;
        std::vector<CinematicStop> targets;
        float endDuration = 0.0f;
        int32_t endEaseType = kEaseOut;

        friend bool operator==(const Cinematic&, const Cinematic&) = default;
    };

    virtual ~BattleCamera() = default;

    virtual void QueueShake(const Shake& shake) = 0;
    virtual void QueueCinematic(const Cinematic& cinematic) = 0;
    // Dispatches the game's time-scale signal.
    virtual void ScaleGameTime(float timeScale) = 0;
    // Runs then after that many seconds of scaled game time.
    virtual void AfterScaledSeconds(float seconds, std::function<void()> then) = 0;
};

// Plays the camera effect of a CameraFx frame for its caster: a shake, a
// slow motion that gives the game back the time scale the battle started
// with, a zoom onto the caster, or a cinematic move to a point near it.
class CameraFxPlayer {
public:
    CameraFxPlayer(BattleCamera& camera, float battleTimeScale) : camera(camera), battleTimeScale(battleTimeScale) {}

    // Fails with "Cannot play camera fx of " and the kind for a kind outside
    // the enumeration, and with "Cannot handle target type of " and the
    // value for a zoom onto anything but the caster.
    void Play(const Character& caster, const EventFrame& ef);

private:
    BattleCamera& camera;
    float battleTimeScale;
};

}  // namespace skills
