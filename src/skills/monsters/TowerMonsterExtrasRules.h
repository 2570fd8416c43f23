#pragma once

#include <optional>
#include <string>

namespace skills {

class SkillConfig;

// What is wrong with a record of the tower monsters' skill classes whose
// extras (or the frames they take) need more than to be read; none when it
// is fine. A record whose extras cannot be read fails with the reason.

// The drain: a body part it knows, a damage frame for its hits, a
// bone-following frame for the beam and an effect frame for the souls.
std::optional<std::string> DrainFault(const SkillConfig& skill);
// The shadow slashes: at least one slash shape, a damage frame for the box
// and an effect frame for the slashes.
std::optional<std::string> ShadowSlashesFault(const SkillConfig& skill);
// The numbered attack: fromIndex no higher than toIndex.
std::optional<std::string> NumberedAttackFault(const SkillConfig& skill);
// The curving volley: shots need a damage frame and at least one trajectory.
std::optional<std::string> CurvingShotsFault(const SkillConfig& skill);

}  // namespace skills
