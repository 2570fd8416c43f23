#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

// Enumerated values that buff records carry for the modifiers built from
// them. The modifiers name these as their own nested types
// (`CooldownModifier::Mode`, `DevourModifier::DirectionMode`) through aliases,
// so each set of values is defined once.
namespace skills {


// How a cooldown buff's bonus is read: as a share of the cooldown or as
// seconds.
enum class CooldownModifierMode : int32_t {
    Percentage = 0,
    RawValue = 1,
};

constexpr auto EnumNames(CooldownModifierMode) {
    using enum CooldownModifierMode;
    return helpers::MakeEnumNames<CooldownModifierMode>("Mode", {{Percentage, "Percentage"}, {RawValue, "RawValue"}});
}

// Which way a devour pulls its victim.
enum class DevourDirectionMode : int32_t {
    Global = 0,
    UseCasterPosition = 1,
    UseProjectilePostion = 2,
    UseCasterDirection = 3,
    UseProjectileVelocity = 4,
};

constexpr auto EnumNames(DevourDirectionMode) {
    using enum DevourDirectionMode;
    return helpers::MakeEnumNames<DevourDirectionMode>("DirectionMode",
                                                       {{Global, "Global"},
                                                        {UseCasterPosition, "UseCasterPosition"},
                                                        {UseProjectilePostion, "UseProjectilePostion"},
                                                        {UseCasterDirection, "UseCasterDirection"},
                                                        {UseProjectileVelocity, "UseProjectileVelocity"}});
}

}  // namespace skills
