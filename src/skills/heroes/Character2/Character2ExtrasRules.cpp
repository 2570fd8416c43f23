/*
 * Checks the extras of hero 2's skill records and returns a readable fault or none. Each rule
 * decodes the extras first, so unreadable ones throw before anything else is judged.
 */
#include "skills/heroes/Character2/Character2ExtrasRules.h"

#include <fmt/format.h>

#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventType.h"
#include "skills/heroes/Character2/Character2Skill2.h"
#include "skills/heroes/Character2/Character2Skill5.h"
#include "skills/heroes/Character2/Character2Skill8.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character2 {

std::optional<std::string> LeapStrikeFault(const SkillConfig& skill) {
    // The decoded value is dropped; the call is here to throw on extras that do not read.
    DecodeSkillExtras<Character2Skill2Info>(skill.extras);
    if (skill.FindAllEventFrameConfigsOf(static_cast<int32_t>(EventType::Move)).empty()) {
        return std::string("it has no move frame, so the leap strike is built without its strike");
    }
    return std::nullopt;
}

std::optional<std::string> RainFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Character2Skill5::Info>(skill.extras);
    // This comes first because the speed check below indexes both velocity entries.
    if (info.numberOfProjectile.size() != 2 || info.frame.size() != 2 || info.velocity.size() != 2) {
        return std::string("its numberOfProjectile, frame and velocity need two entries each");
    }
    if (info.density < 1) return fmt::format("its density {0} leaves the rain no landing point", info.density);
    const float low = info.velocity[0].y;
    const float high = info.velocity[1].y;
    // Both ends need the same sign, since a range from -5 to 3 contains 0 while one from -5 to -2
    // does not.
    if (low == 0.0f || high == 0.0f || (low < 0.0f) != (high < 0.0f)) {
        return fmt::format("its vertical speeds from {0} to {1} may be 0, and a drop without one is not led to its "
                           "point",
                           low, high);
    }
    return std::nullopt;
}

std::optional<std::string> GhostStrikeFault(const SkillConfig& skill) {
    const auto info = DecodeSkillExtras<Character2Skill8::Info>(skill.extras);
    // The result is not used; the call can stop the check just by throwing.
    info.ShowAutoFindTargetMode();
    if (info.interval <= 0.0f) {
        return fmt::format("its interval {0} is not above 0, so its ghosts come in one wave", info.interval);
    }
    return std::nullopt;
}

}  // namespace skills::Character2
