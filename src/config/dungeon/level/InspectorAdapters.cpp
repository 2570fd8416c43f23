/*
 * Presents level template records as definition elements, writing their values out as lists of
 * strings. Class names go from enum value to short name to the lookup in ShortNameMapping, while
 * cookies are chosen by the same enum value. Positions are read through object handles on each
 * call, so an object must still exist when cookies are asked for.
 */
#include "config/dungeon/level/InspectorAdapters.h"

#include <fmt/format.h>

#include "config/dungeon/definition/ShortNameMapping.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"

namespace config {
namespace {

using platform::engine::ObjectHandle;
using platform::engine::Vector3;

// The default fmt form writes 0.1f as "0.1", where a fixed six-decimal form would give "0.100000".
// The overload below takes the integer fields.
std::string Number(float value) { return fmt::format("{}", value); }
std::string Number(int32_t value) { return std::to_string(value); }

// Throws when the handle yields no object, naming the field given in what, as in "spawnLocation is
// null".
Vector3 PositionOf(const ObjectHandle& location, const char* what) {
    const auto* object = location.Get();
    if (!object) throw core::NullReferenceError(fmt::format("{0} is null", what));
    return object->GetTransform().Position();
}

}  // namespace

// The record is shared, not copied, so later changes to it show in the cookies. The pointer must
// not be null, as the methods use it unchecked.
TriggerInspectorToTriggerAdapter::TriggerInspectorToTriggerAdapter(std::shared_ptr<const TriggerInspector> triggerInspector)
    : trigger_(std::move(triggerInspector)) {}

std::string TriggerInspectorToTriggerAdapter::ClassName() const {
    return TriggerClassName(helpers::EnumToString(trigger_->triggerName));
}

std::vector<std::string> TriggerInspectorToTriggerAdapter::CookiesList() const {
    const TriggerInspector& t = *trigger_;
    switch (t.triggerName) {
        case TriggerName::WaitForSeconds:
            return {Number(t.waitTime), Number(t.waitTimeAmplitude), Number(t.waitTimeDensity)};
        case TriggerName::SpawnOverTime: {
            const Vector3 at = PositionOf(t.spawnLocation, "spawnLocation");
            // Cookies are told apart by position alone, so the order must stay as it is. The
            // second is the fixed text "1"; monsterCount is not read.
            return {t.monsterId,          "1",          Number(t.spawnInterval),  Number(t.spawnCount),
                    Number(at.x),         Number(at.y), Number(t.xAxisAmplitude), Number(t.xAxisDensity)};
        }
        case TriggerName::WaitForDistance: {
            const Vector3 at = PositionOf(t.spawnLocation, "spawnLocation");
            return {Number(t.radius), Number(at.x), Number(at.y), Number(at.z)};
        }
        // Reached by Undefined, the value a new record starts with.
        default:
            throw ConfigDataError(fmt::format("Cannot construct cookies for trigger name of '{0}'",
                                              helpers::EnumToString(t.triggerName)));
    }
}

// The wave number is copied here and stays fixed, while both triggers remain shared with the
// inspector record.
ChallengeInspectorToChallengeAdapter::ChallengeInspectorToChallengeAdapter(const ChallengeInspector& challengeInspector)
    : wave_(challengeInspector.wave),
      startTrigger_(challengeInspector.startTrigger),
      mainTrigger_(challengeInspector.mainTrigger) {}

std::string GateInspectorToGateAdapter::ClassName() const { return GateClassName(helpers::EnumToString(gate_.gateName)); }

std::vector<std::string> GateInspectorToGateAdapter::CookiesList() const {
    if (gate_.gateName != GateName::Default) {
        throw ConfigDataError(
            fmt::format("Cannot construct cookies for gate name of '{0}'", helpers::EnumToString(gate_.gateName)));
    }
    const Vector3 at = PositionOf(gate_.location, "location");
    return {Number(at.x), Number(at.y)};
}

std::string StageActivatorInspectorToStageActivatorAdapter::ClassName() const {
    // Uses the template family, which also knows the two challenge activators.
    return TemplateStageActivatorClassName(helpers::EnumToString(activator_.stageActivatorName));
}

std::vector<std::string> StageActivatorInspectorToStageActivatorAdapter::CookiesList() const {
    switch (activator_.stageActivatorName) {
        case StageActivatorName::HeroPosition:
            // Only this activator needs a live location; the two below write their id and never
            // look at it.
            return {Number(PositionOf(activator_.location, "location").x)};
        case StageActivatorName::ChallengeTimer:
        case StageActivatorName::ChallengeLevelUp:
            return {Number(activator_.stageActivatorId)};
        default:
            throw ConfigDataError(fmt::format("Cannot construct cookies for stage activator of name '{0}'",
                                              helpers::EnumToString(activator_.stageActivatorName)));
    }
}

}  // namespace config
