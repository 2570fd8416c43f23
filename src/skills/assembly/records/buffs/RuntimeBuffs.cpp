/*
 * Turns a stored buff configuration into the engine's runtime buff. The kind is looked up by the
 * type the record names, the object's real class is checked against it, the common values are
 * converted, and the kind's own conversion finishes the work. Target modes follow the same
 * pattern, with a switch in place of the kind table.
 */
#include "skills/assembly/records/buffs/RuntimeBuffs.h"

#include <fmt/format.h>

#include <typeinfo>

#include "core/Errors.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"

namespace skills {

namespace {

// Compares the exact dynamic class, so a class derived from `ModeConfig` is refused too. The check
// is what makes the static_cast valid: a record naming "Aoe" but held as
// AllyBuffTargetModeInfoConfig throws here.
template <typename ModeConfig>
const ModeConfig& TargetModeAs(const BuffTargetModeInfoConfig& config, BuffTargetMode mode) {
    if (typeid(config) != typeid(ModeConfig)) {
        throw core::InvalidCastError(fmt::format("Target mode '{0}' needs the class {1}", helpers::EnumToString(mode),
                                                 ModeConfig::JsonFields().Name()));
    }
    return static_cast<const ModeConfig&>(config);
}

}  // namespace

std::shared_ptr<const BuffTargetModeInfo> MakeRuntimeTargetMode(const BuffTargetModeInfoConfig& config) {
    const BuffTargetMode mode = config.ShowTargetMode();
    switch (mode) {
        case BuffTargetMode::Self:
            // Called for its class check alone; this mode has no values to copy.
            TargetModeAs<SelfBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<SelfBuffTargetModeInfo>();
        case BuffTargetMode::Aoe: {
            const auto& aoe = TargetModeAs<AoeBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<AoeBuffTargetModeInfo>(aoe.relativePositionToCaster, aoe.radius);
        }
        case BuffTargetMode::Ally: {
            const auto& ally = TargetModeAs<AllyBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<AllyBuffTargetModeInfo>(ally.relativePositionToCaster, ally.radius);
        }
        case BuffTargetMode::AllyBox: {
            const auto& box = TargetModeAs<AllyBoxBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<AllyBoxBuffTargetModeInfo>(box.relativePositionToCaster, box.size);
        }
        case BuffTargetMode::Enemy: {
            const auto& enemy = TargetModeAs<EnemyBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<EnemyBuffTargetModeInfo>(enemy.relativePositionToCaster, enemy.radius);
        }
        case BuffTargetMode::EnemyBox: {
            const auto& box = TargetModeAs<EnemyBoxBuffTargetModeInfoConfig>(config, mode);
            return std::make_shared<EnemyBoxBuffTargetModeInfo>(box.relativePositionToCaster, box.size);
        }
    }
    // Reached by a mode that has no case above.
    throw core::InvalidOperationError(
        fmt::format("Target mode {0} has no runtime record", helpers::EnumToString(mode)));
}

std::unique_ptr<Buff> MakeRuntimeBuff(const BuffConfig& config) {
    const BuffType type = config.ShowBuffType();
    const BuffConfigKind* kind = FindBuffConfigKind(type);
    const std::string typeName = helpers::EnumToString(type);
    // A type without a row and a row without a conversion both end here, before the class is
    // looked at.
    if (kind == nullptr || kind->makeRuntimeBuff == nullptr) {
        throw core::InvalidOperationError(
            fmt::format("Buff type '{0}' has no runtime buff: it serves modifier rules only", typeName));
    }
    // The conversion expects an object of `configClass`, so this must come before it is called.
    if (kind->configClass != typeid(config)) {
        // Looked up for the message only; a plain BuffConfig has no row and is named by its own
        // table.
        const BuffConfigKind* held = FindBuffConfigKindOfClass(config);
        throw core::InvalidCastError(fmt::format("Buff type '{0}' needs the class {1}, not {2}", typeName,
                                                 kind->className,
                                                 held != nullptr ? held->className : BuffConfig::JsonFields().Name()));
    }
    if (!config.buffTargetModeInfo) throw core::NullReferenceError("buffTargetModeInfo is null");
    // The values are positional: target mode, duration, success rate, lifecycle flag.
    BuffCommon common{MakeRuntimeTargetMode(*config.buffTargetModeInfo), config.duration, config.successRate,
                      config.isLifeCycleDependOnParentSkill};
    return kind->makeRuntimeBuff(config, std::move(common));
}

}  // namespace skills
