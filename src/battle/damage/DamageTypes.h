#pragma once

#include <cstdint>

#include "config/enums/SkillEnums.h"
#include "helpers/EnumNames.h"

namespace battle {

// The damage types a fighter is immune to; the order differs from DamageType.
enum class ImmuneType : int32_t { Magical = 0, Physical = 1, Pure = 2 };

constexpr auto EnumNames(ImmuneType) {
    using E = ImmuneType;
    return helpers::MakeEnumNames<E>("ImmuneType", {{E::Magical, "Magical"}, {E::Physical, "Physical"}, {E::Pure, "Pure"}});
}

struct DamageTypeMethods {
    static int32_t IntValue(config::DamageType damageType) { return static_cast<int32_t>(damageType); }
};

// The outcome of one hit: the health it removes (negative for a heal) and
// what happened to it.
struct DamageCalculateResult {
    float damage = 0.0f;
    bool isCrit = false;
    bool isImmune = false;
    bool isHealer = false;
    bool isDodge = false;
    bool isBlock = false;
    bool isMiss = false;
    bool isCcImmune = false;

    // Neither dodged, missed nor on a type the target is immune to; a block
    // or a crit still counts.
    bool IsDamageDealtSuccessfully() const { return !isDodge && !isMiss && !isImmune; }
};

}  // namespace battle
