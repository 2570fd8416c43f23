#pragma once

#include <optional>

#include "helpers/EnumNames.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"

namespace av {

// Turns an effect to its caster's facing or along its flight. Effects are
// authored facing left, (-1, 0). Every change is made relative to the state
// before the first one, which ResetFlip and ResetAllFlips bring back.
class ParticleRotation final : public platform::engine::Component {
public:
    enum class FLIP_MODE {
        FLIP = 0,                      // mirrors the local x scale
        ROTATION_TRANSFORM = 1,        // turns the object by axisRotation
        ROTATION_PARTICLE = 2,         // turns the particles' start rotation
        ROTATION_WITH_STARTSPEED = 3,  // turns the particles' start rotation with their start speed
        FLIP_SCALE_AND_ROTATION = 4,   // scales by axisFlip, then turns by axisRotation
        NATIVE_BONE_FOLLOWER = 5,      // the bone follower reads the fields; Flip changes nothing
    };

    FLIP_MODE mode = FLIP_MODE::FLIP;
    // Euler degrees. The side view shows turns about z; a half turn about x
    // or y shows as a mirror across that axis; other x and y turns cannot
    // show and are left out.
    platform::engine::Vector3 axisRotation{};
    platform::engine::Vector3 axisFlip{1.0f, 1.0f, 1.0f};

    // Applies the mode's flip to the current state: in FLIP a second call
    // mirrors back. The particle modes (2, 3) change the object's particle
    // systems, of which the engine has none yet, so they change nothing.
    void Flip();
    // Restores the scale and rotation from before any flip or turn.
    void ResetFlip();
    // Undoes every mode's change, Rotate's included.
    void ResetAllFlips();
    // Points the effect along a 2D velocity: turned by the angle from
    // (-1, 0), and mirrored first when the velocity goes right. A zero
    // velocity changes nothing.
    void Rotate(platform::engine::Vector2 velocity);

private:
    struct Saved {
        platform::engine::Vector3 scale;
        float rotationZ = 0.0f;
    };

    void SaveOnce();
    void Turn(platform::engine::Vector3 euler);

    std::optional<Saved> saved_;
};

constexpr auto EnumNames(ParticleRotation::FLIP_MODE) {
    using M = ParticleRotation::FLIP_MODE;
    return helpers::MakeEnumNames<M>("FLIP_MODE", {
        {M::FLIP, "FLIP"},
        {M::ROTATION_TRANSFORM, "ROTATION_TRANSFORM"},
        {M::ROTATION_PARTICLE, "ROTATION_PARTICLE"},
        {M::ROTATION_WITH_STARTSPEED, "ROTATION_WITH_STARTSPEED"},
        {M::FLIP_SCALE_AND_ROTATION, "FLIP_SCALE_AND_ROTATION"},
        {M::NATIVE_BONE_FOLLOWER, "NATIVE_BONE_FOLLOWER"},
    });
}

}  // namespace av
