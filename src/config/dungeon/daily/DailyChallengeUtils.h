#pragma once

#include <cstdint>
#include <string_view>

#include "helpers/EnumNames.h"

namespace config {

// The buffs offered between daily-challenge rounds.
enum class BuffType : int32_t { ATTACK = 1, DEFENSE = 2, BERSERK = 3, BLOODLUST = 4, SURVIVAL = 5, SACRIFICE = 6 };

constexpr auto EnumNames(BuffType) {
    using E = BuffType;
    return helpers::MakeEnumNames<E>("BuffType", {
        {E::ATTACK, "ATTACK"},
        {E::DEFENSE, "DEFENSE"},
        {E::BERSERK, "BERSERK"},
        {E::BLOODLUST, "BLOODLUST"},
        {E::SURVIVAL, "SURVIVAL"},
        {E::SACRIFICE, "SACRIFICE"},
    });
}

struct DailyChallengeUtils {
    // The pause before the next round, in seconds, when the round sets no
    // delay of its own; a level-up round's pause.
    static constexpr float DEFAULT_STAGE_ACTIVATION_DURATION = 5.0f;
    static constexpr float DEFAULT_LEVEL_UP_STAGE_ACTIVATION_DURATION = 15.0f;

    // The buff type of a name, parsed once per text; a name that does not
    // parse is logged once and answers defaultValue.
    static BuffType ParseBuffType(std::string_view text, BuffType defaultValue);
};

}  // namespace config
