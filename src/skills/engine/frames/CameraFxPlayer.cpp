/*
 * Translates a frame's camera effect into requests to the battle camera. Play reads the effect's
 * kind, casts the effect to the matching record, works out a world point from the caster's
 * position where one is needed, and queues a shake or cinematic or changes the time scale. Nothing
 * is waited for here: timing is left to the camera, including the callback that ends a slow
 * motion. An effect that cannot be played throws before the camera is touched.
 */
#include "skills/engine/frames/CameraFxPlayer.h"

#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

namespace {

// Holds the stop of a cinematic move, in seconds.
constexpr float kCinematicMoveHold = 2.0f;

bool FacesLeft(const Character& fighter) { return fighter.FacingDirection() == static_cast<float>(Direction::Left); }

[[noreturn]] void ThrowUnplayable(const skills::CameraFx& effect) {
    throw core::ArgumentError("Cannot play camera fx of " + helpers::EnumToString(effect.Type()));
}

// The record of the kind it names; a record of another class is refused like
// an unknown kind.
template <class Kind>
const Kind& As(const skills::CameraFx& effect) {
    // Checks that the record's class agrees with its declared type, as the two are separate facts;
    // a mismatch throws instead of reading wrong fields.
    const auto* kind = dynamic_cast<const Kind*>(&effect);
    if (!kind) ThrowUnplayable(effect);
    return *kind;
}

}  // namespace

void CameraFxPlayer::Play(const Character& caster, const EventFrame& ef) {
    const skills::CameraFx& effect = *ef.CameraFx();
    const Vector3 position = caster.Position();
    switch (effect.Type()) {
        case CameraFxType::Shake: {
            const auto& shake = As<CameraShake>(effect);
            camera.QueueShake({shake.CameraAccessLevel(), shake.Strength(), shake.Duration(), shake.Vibrato(),
                               shake.Smoothness(), shake.Randomness(), shake.UseRandomInitialAngel(), shake.Rotation(),
                               shake.ConfigId()});
            return;
        }
        case CameraFxType::SlowMotion: {
            const auto& slowMotion = As<CameraSlowMotion>(effect);
            // For a scale of 0.25 and a duration of 2, the wait is 0.5 scaled seconds, which take
            // 2 real seconds at quarter speed. The callback captures the camera's address and the
            // scale by value, so it does not depend on this player still existing, but the camera
            // must.
            camera.ScaleGameTime(slowMotion.TimeScale());
            // Waited in scaled time, so it lasts the duration in real time.
            camera.AfterScaledSeconds(slowMotion.Duration() * slowMotion.TimeScale(),
                                      [camera = &camera, scale = battleTimeScale] { camera->ScaleGameTime(scale); });
            return;
        }
        case CameraFxType::ZoomToTarget: {
            const auto& zoom = As<CameraZoomToTarget>(effect);
            if (zoom.TargetType() != CameraZoomToTargetType::Caster) {
                throw core::ArgumentError("Cannot handle target type of " + helpers::EnumToString(zoom.TargetType()));
            }
            // The offset is meant for a caster facing left, so it is flipped only when following a
            // caster that faces right. At x = 10 with offset 2 that gives 8; facing left, or not
            // following, gives 12.
            const float mirror = !zoom.FollowTargetFacingDirection() || FacesLeft(caster) ? 1.0f : -1.0f;
            const Vector2 point{position.x + mirror * zoom.Offset().x, position.y + zoom.Offset().y};
            camera.QueueCinematic({BattleCamera::kSkillAccessLevel,
                                   {{point, zoom.EasingDuration(), zoom.HoldingDuration(), zoom.ZoomLevel(),
                                     BattleCamera::kEaseOut}},
                                   zoom.EndDuration(),
                                   BattleCamera::kEaseOut});
            return;
        }
        case CameraFxType::CinematicMoveToRelativePosition: {
            const auto& move = As<CameraCinematicMoveToRelativePosition>(effect);
            // Given for a caster facing right.
            const float mirror = FacesLeft(caster) ? -1.0f : 1.0f;
            // The sign is the reverse of the zoom's: at x = 10 with a relative x of 2, facing
            // right gives 12 and facing left gives 8.
            const Vector2 point{position.x + mirror * move.RelativePos().x, position.y + move.RelativePos().y};
            camera.QueueCinematic({BattleCamera::kSkillAccessLevel,
                                   {{point, move.DurationInSeconds(), kCinematicMoveHold, 1.0f, move.EaseType()}},
                                   0.0f,
                                   BattleCamera::kEaseOut});
            return;
        }
    }
    ThrowUnplayable(effect);
}

}  // namespace skills
