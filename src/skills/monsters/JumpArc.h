#pragma once

#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

// The arc of a throw `distance` long, between the arcs of the shortest and
// the longest throw: t = (distance - shortest) / (longest - shortest), kept
// in [0, 1], blends height, rise, fall and hover time linearly; the
// distance is kept as given. When both throws are as long, t is 0 (the
// shortest arc).
JumpTrajectoryConfig JumpArcBetween(const JumpTrajectoryConfig& shortest, const JumpTrajectoryConfig& longest,
                                    float distance);

}  // namespace skills
