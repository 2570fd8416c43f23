#pragma once

#include <memory>
#include <string>

#include "skills/assembly/EquippedSkills.h"

namespace skills {
class SkillEventFrameConfig;
}

namespace battle {

// The template that builds the main character's entity.
class MainCharacterTemplate {
public:
    // The equipped slot of a skill: its id, its run-ignore window and its
    // strike phases in seconds, from the frame numbers of the first record of
    // `merged` with that stats id (frames already at the skill's scaleTime,
    // 30 a second). Attack speed plays a combo at scaleTime + bonusScaleTime,
    // so its windows shrink by the same ratio: the divisor is
    // 30 × (scaleTime + bonus) / scaleTime, and 30 for a bonus below 0.001.
    // Throws core::ArgumentError "Cannot find skill config for skill stats id
    // of '<id>'" when no record has the id.
    static skills::EquippedSkills::Slot CreateEquipSkill(
        const std::string& skillId, const std::shared_ptr<const skills::SkillEventFrameConfig>& merged,
        float bonusScaleTime);
};

}  // namespace battle
