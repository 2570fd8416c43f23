/*
 * Blends two jump settings into one for a throw whose length lies between or beyond theirs.
 */
#include "skills/monsters/JumpArc.h"

#include <algorithm>

namespace skills {

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

JumpTrajectoryConfig JumpArcBetween(const JumpTrajectoryConfig& shortest, const JumpTrajectoryConfig& longest,
                                    float distance) {
    const float span = longest.jumpDistance - shortest.jumpDistance;
    // With throws of 2 and 6, distance 5 gives t = 0.75. Distance 8 clamps to 1: the longest
    // throw's height and times, but still 8 long. Equal lengths skip the division by zero.
    const float t = span == 0.0f ? 0.0f : std::clamp((distance - shortest.jumpDistance) / span, 0.0f, 1.0f);
    JumpTrajectoryConfig arc;
    arc.jumpDistance = distance;
    arc.floatingDuration = Lerp(shortest.floatingDuration, longest.floatingDuration, t);
    arc.jumpDurationLandGround = Lerp(shortest.jumpDurationLandGround, longest.jumpDurationLandGround, t);
    arc.jumpDurationReachMaxHeight = Lerp(shortest.jumpDurationReachMaxHeight, longest.jumpDurationReachMaxHeight, t);
    arc.jumpHeight = Lerp(shortest.jumpHeight, longest.jumpHeight, t);
    arc.targetOffsetX = 0.0f;
    return arc;
}

}  // namespace skills
