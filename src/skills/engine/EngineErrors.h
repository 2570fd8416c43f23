#pragma once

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

}  // namespace skills
