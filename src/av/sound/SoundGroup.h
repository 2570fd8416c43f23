#pragma once

#include "helpers/DistinctEnumValues.h"
#include "helpers/EnumNames.h"

namespace av {

// The groups sounds play in; each has its own volume in the sound settings.
enum class SoundGroup {
    NORMAL_ATTACK = 0,
    SKILL = 1,
    IMPACT = 2,
    BGM = 3,
    BUTTON = 4,
    FX = 5,
    AMBIENCE = 6,
};

constexpr auto EnumNames(SoundGroup) {
    return helpers::MakeEnumNames<SoundGroup>("SoundGroup", {
        {SoundGroup::NORMAL_ATTACK, "NORMAL_ATTACK"},
        {SoundGroup::SKILL, "SKILL"},
        {SoundGroup::IMPACT, "IMPACT"},
        {SoundGroup::BGM, "BGM"},
        {SoundGroup::BUTTON, "BUTTON"},
        {SoundGroup::FX, "FX"},
        {SoundGroup::AMBIENCE, "AMBIENCE"},
    });
}

static_assert(helpers::HasDistinctValues<SoundGroup>(), "two SoundGroup members share a number");

}  // namespace av
