#pragma once

#include <memory>

#include "skills/engine/triggers/PassiveEventTrigger.h"

namespace skills {

// The trigger a modifier configuration of a skill makes, by the event and
// kind it names; none for a pair no skill-wide trigger answers. The triggers
// of one damage frame (instant kill, forced cast, wall hits) and the combo
// shockwave are made with what they watch instead.
std::unique_ptr<PassiveEventTrigger> MakeEventTrigger(const TriggerConfig& config, Skill& skill,
                                                      TriggerDependencies dependencies);

}  // namespace skills
