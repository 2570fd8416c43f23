#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeindex>

#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/buffs/SupportBuffConfigs.h"
#include "skills/engine/events/Buff.h"

// The buff kinds of skill data: per BuffType, the configuration class that
// describes it and how it becomes the skill engine's runtime buff. A new kind
// is one class in one of the kind headers, one entry in the class list of
// BuffConfigKinds.cpp and, when it has a runtime buff, its conversion there.
namespace skills {

struct BuffConfigKind {
    BuffType type;
    std::type_index configClass;
    std::string_view className;
    // The runtime buff of this kind from a configuration of `configClass`
    // and the common values already converted; null for the kinds that serve
    // modifier rules only. Throws what the kind's own values fail with.
    std::unique_ptr<Buff> (*makeRuntimeBuff)(const BuffConfig& config, BuffCommon common);
};

// Every kind, in BuffType order.
std::span<const BuffConfigKind> BuffConfigKinds();

// The row of a kind; none for a value outside the enumeration.
const BuffConfigKind* FindBuffConfigKind(BuffType type);

// The row whose configuration class is exactly that of `config`; none for a
// plain BuffConfig.
const BuffConfigKind* FindBuffConfigKindOfClass(const BuffConfig& config);

// Registers BuffConfig and every kind's class with the type registry of
// BuffConfig, and the target modes with that of BuffTargetModeInfoConfig,
// under their hint texts. Start-up and every reader of skill records call
// it; calling it again does nothing.
void RegisterBuffConfigTypes();

}  // namespace skills
