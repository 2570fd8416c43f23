#pragma once

#include <memory>

#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/BuffTargetModeInfoConfig.h"
#include "skills/engine/events/Buff.h"

// Skill data's buff configurations turned into the skill engine's runtime
// records, as a skill's buff event frame needs them when the skill is built.
namespace skills {

// The engine's record of the target mode that `config` names. Throws what
// ShowTargetMode() throws, and core::InvalidCastError when `config` is not of
// the class of the mode it names.
std::shared_ptr<const BuffTargetModeInfo> MakeRuntimeTargetMode(const BuffTargetModeInfoConfig& config);

// The engine's runtime buff of the kind that `config` names, with its target
// mode, duration, success rate, lifecycle flag and the kind's own values.
// Throws what ShowBuffType() and MakeRuntimeTargetMode() throw,
// core::NullReferenceError without a target mode, core::InvalidCastError when
// `config` is not of its kind's class, core::InvalidOperationError for the
// kinds that serve modifier rules only, and core::FormatError for a bleed
// whose damage type names no DamageType.
std::unique_ptr<Buff> MakeRuntimeBuff(const BuffConfig& config);

}  // namespace skills
