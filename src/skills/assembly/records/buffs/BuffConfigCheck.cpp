/*
 * Checks a decoded configuration in stages and gathers what is wrong as a list instead of
 * throwing. The fields are checked first; an event frame's configuration is then built on trial,
 * but only if no real fault was found, while a modifier rule's is not built at all.
 */
#include "skills/assembly/records/buffs/BuffConfigCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "config/enums/SkillEnums.h"
#include "helpers/EnumFieldText.h"
#include "helpers/EnumNames.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/assembly/records/buffs/RuntimeBuffs.h"

namespace skills {

namespace {

// Runs one check and turns its exception into a fault; tells whether it
// passed.
template <typename Check>
bool PassesBuffCheck(std::vector<BuffConfigFault>& faults, Check check) {
    // Only exceptions derived from `std::exception` become faults; anything else passes through to
    // the caller.
    try {
        check();
        return true;
    } catch (const std::exception& error) {
        faults.push_back({error.what(), false});
        return false;
    }
}

void CheckBuffFieldsOfKind(const BuffConfig& config, std::vector<BuffConfigFault>& faults) {
    BuffType type{};
    if (!PassesBuffCheck(faults, [&] { type = config.ShowBuffType(); })) return;
    const BuffConfigKind* kind = FindBuffConfigKind(type);
    if (kind == nullptr) return;
    // `typeid` yields the object's real class here because `BuffConfig` has a virtual destructor.
    // The match is exact: a class derived from the right one also counts as wrong.
    if (kind->configClass != typeid(config)) {
        // Null for a plain `BuffConfig`, which has no row in the kind table, hence the fallback to
        // the base table's name below.
        const BuffConfigKind* held = FindBuffConfigKindOfClass(config);
        faults.push_back(
            {fmt::format("type '{0}' is held by {1}; the kind needs {2}", helpers::EnumToString(type),
                         held != nullptr ? held->className : BuffConfig::JsonFields().Name(), kind->className),
             false});
        return;
    }
    // Checked here so that modifier rules are covered too, as they never reach the trial build.
    if (const auto* bleed = dynamic_cast<const BleedBuffConfig*>(&config)) {
        PassesBuffCheck(faults,
                        [&] { helpers::ParseEnumFieldText<config::DamageType>(bleed->damageType, "damageType"); });
    }
    if (const auto* warcry = dynamic_cast<const WarcryFxBuffConfig*>(&config);
        warcry != nullptr && warcry->scale == Vector3{}) {
        faults.push_back(
            {"scale is (0, 0, 0): the warcry effect shows at zero size (a text without 'scale' reads so)", true});
    }
}

}  // namespace

std::vector<BuffConfigFault> CheckBuffConfig(const BuffConfig& config, BuffConfigUse use) {
    std::vector<BuffConfigFault> faults;
    CheckBuffFieldsOfKind(config, faults);
    // A rule may lack a target mode; one that is present must still convert.
    if (use == BuffConfigUse::ModifierRule) {
        if (config.buffTargetModeInfo)
            PassesBuffCheck(faults, [&] { MakeRuntimeTargetMode(*config.buffTargetModeInfo); });
        return faults;
    }
    // Warnings do not stop the trial build: a `WarcryFx` with zero scale still goes through it.
    const bool failed =
        std::any_of(faults.begin(), faults.end(), [](const BuffConfigFault& fault) { return !fault.warning; });
    if (failed) return faults;
    if (!PassesBuffCheck(faults, [&] { MakeRuntimeBuff(config); })) return faults;
    // Cannot throw here: an unreadable `type` would already have ended the check as a fault.
    const BuffType type = config.ShowBuffType();
    if (type == BuffType::Cursed || type == BuffType::Bleed || type == BuffType::BloodBond) {
        faults.push_back(
            {fmt::format("a buff of type '{0}' is built into the skill but never applied: the buff factory "
                         "creates no modifier of that kind",
                         helpers::EnumToString(type)),
             true});
    }
    return faults;
}

}  // namespace skills
