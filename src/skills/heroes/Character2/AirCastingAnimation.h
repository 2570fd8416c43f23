#pragma once

#include <string>

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {
class Character;
}

namespace skills::Character2 {

// The tunables of a hero 2 skill with its own animation when cast in the
// air, from its configuration's extras.
struct AirCastingInfo {
    std::string castingAnimationOnAir;

    static const platform::json::FieldTable<AirCastingInfo>& JsonFields();
};

// Plays the air animation at the configuration's time scale; a failure (a
// missing animation, say) is logged.
void PlayCastingAnimationOnAir(Character& caster, const AirCastingInfo& info, float scaleTime);

}  // namespace skills::Character2
