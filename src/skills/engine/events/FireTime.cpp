/*
 * Converts skill frames to seconds: frame 10 at scale 1.5 gives 0.2.
 */
#include "skills/engine/events/FireTime.h"

#include <cmath>

namespace skills {

float FireTimeInSeconds(float configuredFrame, float timeScale) {
    return std::trunc(configuredFrame / timeScale) / kSkillFramesPerSecond;
}

}  // namespace skills
