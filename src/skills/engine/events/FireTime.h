#pragma once

namespace skills {

// Skill data counts time in frames at 30 a second; a skill sped up or slowed
// down by its time scale fires each frame at trunc(frame / timeScale) / 30
// seconds after the cast: the division by the scale first, then truncation to
// a whole frame.
inline constexpr float kSkillFramesPerSecond = 30.0f;

float FireTimeInSeconds(float configuredFrame, float timeScale);

}  // namespace skills
