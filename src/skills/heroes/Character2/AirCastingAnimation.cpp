/*
 * Reads the name of the air animation from the configuration and plays it for the caster, without
 * letting a standard exception reach the cast.
 */
#include "skills/heroes/Character2/AirCastingAnimation.h"

#include <exception>

#include "core/DLog.h"
#include "platform/json/Mapper.h"
#include "skills/engine/Character.h"

namespace skills::Character2 {

const platform::json::FieldTable<AirCastingInfo>& AirCastingInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<AirCastingInfo>("Character2.AirCastingInfo")
                                  .Field("castingAnimationOnAir", &AirCastingInfo::castingAnimationOnAir);
    return table;
}

void PlayCastingAnimationOnAir(Character& caster, const AirCastingInfo& info, float scaleTime) {
    try {
        caster.PlayAnimation(info.castingAnimationOnAir);
        // Acts on the current animation, so it follows PlayAnimation; if that throws, the speed is
        // left alone.
        caster.AdjustCurrentAnimationSpeed(scaleTime);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

}  // namespace skills::Character2
