#pragma once

#include <string>
#include <vector>

#include "skills/assembly/records/buffs/BuffConfig.h"

// The content check of decoded buff configurations: what would make a skill
// fail to build, or a buff do something other than its designer meant.
namespace skills {

// Where a configuration is used: a buff event frame builds a runtime buff
// from it; a modifier rule's behaviour only reads its fields.
enum class BuffConfigUse { EventFrame, ModifierRule };

struct BuffConfigFault {
    std::string message;
    // Content the game reads past, as opposed to content that fails.
    bool warning = false;
};

// The faults of one configuration: a `type` that names no kind or names
// another kind than the object's class, a missing target mode (required of
// event frames) or one whose `targetMode` names no mode or another mode than
// its class, a bleed whose damage type names no DamageType; for event frames
// also a kind without runtime buff, and a warning for the kinds the buff
// factory never applies (Cursed, Bleed, BloodBond); a warning for a
// WarcryFx whose scale is zero (a text without `scale` reads as (0, 0, 0)).
std::vector<BuffConfigFault> CheckBuffConfig(const BuffConfig& config, BuffConfigUse use);

}  // namespace skills
