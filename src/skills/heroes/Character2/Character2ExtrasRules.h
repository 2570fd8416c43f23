#pragma once

#include <optional>
#include <string>

namespace skills {
class SkillConfig;
}

namespace skills::Character2 {

// What is wrong with the extras (or the frames they need) of a hero 2 skill
// record; none when they are fine. Extras that do not read throw.

// The leap strike needs its move frame.
std::optional<std::string> LeapStrikeFault(const SkillConfig& skill);
// The rain needs its pairs, at least one landing point and a vertical speed
// that is never 0.
std::optional<std::string> RainFault(const SkillConfig& skill);
// The ghost strike needs a search mode and an interval above 0.
std::optional<std::string> GhostStrikeFault(const SkillConfig& skill);

}  // namespace skills::Character2
