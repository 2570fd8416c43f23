#pragma once

#include <memory>

#include "skills/engine/Skill.h"

namespace skills {

class SkillData;

// A built skill's designer timing as the skill engine reads it. Durations
// are divided by the configuration's own scaleTime only: the attack-speed
// bonus that speeds up the event frames does not shorten them.
class SkillDataToSkillConfigAdapter final : public Skill::Config {
public:
    // The skill data must outlive the adapter. Throws
    // core::NullReferenceError "skillConfig is null" for data without a
    // configuration.
    explicit SkillDataToSkillConfigAdapter(const SkillData& skillData);

    float Duration() const override;
    float ChannelingDuration() const override;
    bool IsActiveSkill() const override;

private:
    const SkillData& skillData;
};

}  // namespace skills
