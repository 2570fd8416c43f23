/*
 * Fills a buff factory with the makers of the modifier families and holds the error for a record
 * whose class does not fit its declared type. RegisterBuffModifiers hands one BuffMakers to each
 * family in turn.
 */
#include "skills/engine/modifiers/BuffModifiers.h"

#include <fmt/format.h>

#include "helpers/EnumNames.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/CooldownModifiers.h"
#include "skills/engine/modifiers/DamageOverTimeModifiers.h"
#include "skills/engine/modifiers/DriftModifiers.h"
#include "skills/engine/modifiers/HealingModifiers.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/modifiers/KnockModifiers.h"
#include "skills/engine/modifiers/MaxHealthModifiers.h"
#include "skills/engine/modifiers/MitigationModifiers.h"
#include "skills/engine/modifiers/MovementSpeedModifiers.h"
#include "skills/engine/modifiers/ShoutModifiers.h"
#include "skills/engine/modifiers/StatModifiers.h"

namespace skills {

// Raised when a maker runs and RecordOf's cast fails, not at registration. The message names the
// type the buff reports.
void BuffMakers::ThrowNotOfItsClass(const Buff& buff) {
    throw core::ArgumentError(fmt::format("The record of a buff of type '{0}' is not of its type's class",
                                          helpers::EnumToString(buff.Type())));
}

void RegisterBuffModifiers(DefaultBuffFactory& factory, BuffSourcesResolver sources) {
    // This object may end with the function, since Add copies the resolver into each maker it
    // registers. An empty resolver throws here, before any kind is registered.
    BuffMakers makers(factory, std::move(sources));
    RegisterActionLockBuffs(makers);
    RegisterCooldownBuffs(makers);
    RegisterDamageOverTimeBuffs(makers);
    RegisterDriftBuffs(makers);
    RegisterHealingBuffs(makers);
    RegisterHoldingBuffs(makers);
    RegisterImmunityBuffs(makers);
    RegisterKnockBuffs(makers);
    RegisterMaxHealthBuffs(makers);
    RegisterMitigationBuffs(makers);
    RegisterMovementSpeedBuffs(makers);
    RegisterShoutBuffs(makers);
    RegisterStatBuffs(makers);
}

}  // namespace skills
