#pragma once

#include <cstdint>
#include <string>

#include "helpers/EnumNames.h"

namespace skills {

// One condition a casting requirement tests before it allows a cast.
class Condition {
public:
    virtual ~Condition() = default;

    // Asked afresh at each test: a condition keeps no state of its own
    // between battle ticks.
    virtual bool IsMeet() const = 0;
    // Why the condition is not met.
    virtual std::string Reason() const = 0;
};

// The names skill statistics give the conditions of an active skill.
enum class ConditionName : int32_t {
    OnGround = 0,
};

constexpr auto EnumNames(ConditionName) {
    return helpers::MakeEnumNames<ConditionName>("ConditionName", {{ConditionName::OnGround, "OnGround"}});
}

}  // namespace skills
