#pragma once

#include <string_view>

#include "platform/engine/Vector2.h"
#include "platform/render/ShapeArt.h"

namespace platform::render {

// What a fighter's clip shows, read from the clip's name.
enum class ClipKind { Idle, Run, Jump, Dash, Attack, BeHit, Knockdown, Stun, Die, Victory, Spawn };

ClipKind KindOfClip(std::string_view clipName);

// Where the clip has the fighter: `progress` from 0 at its start to 1 at its
// end (a looping clip's lap).
struct ClipMoment {
    ClipKind kind = ClipKind::Idle;
    float progress = 0.0f;
};

// The whole body's pose, about the feet: a turn in degrees (counter-
// clockwise, the model facing right), a stretch and a shift.
struct BodyPose {
    float degrees = 0.0f;
    engine::Vector2 scale{1.0f, 1.0f};
    engine::Vector2 shift;
};

// One part's pose, about its pivot: a turn in degrees and a shift.
struct PartPose {
    float degrees = 0.0f;
    engine::Vector2 shift;
};

BodyPose PoseBody(const ClipMoment& moment);
PartPose PosePart(PartMotion motion, const ClipMoment& moment);

}  // namespace platform::render
