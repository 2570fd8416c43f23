#pragma once

#include <string>
#include <utility>

#include "core/Errors.h"

namespace skills {

// An operation a class declares but does not provide (the base skill
// factory's, a fighter body's that the battle world leaves out).
class NotImplementedError : public core::GameError {
public:
    using core::GameError::GameError;
};

// A cast the skill's casting requirement refuses; the message names the
// reason.
class SkillCastingRequirementException : public core::GameError {
public:
    using core::GameError::GameError;
};

// A running skill failed while it advanced: the failure's message and the id
// of the skill that raised it ("" for a skill whose id is unknown).
class SkillUpdateError : public core::GameError {
public:
    SkillUpdateError(std::string skillId, const std::string& message)
        : core::GameError(message), skillId(std::move(skillId)) {}

    const std::string& SkillId() const { return skillId; }

private:
    std::string skillId;
};

}  // namespace skills
