/*
 * Pairs a plain timer with a charge count kept in a shared store: a start runs the timer first,
 * then books one used charge if the id has a record.
 */
#include "skills/engine/casting/AncientChargeCooldown.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/DLog.h"

namespace skills {

AncientChargeCooldown::AncientChargeCooldown(std::string skillId, AncientChargeLookup findCharges, float cdDuration)
    : skillId(std::move(skillId)), findCharges(std::move(findCharges)), timeCooldown(cdDuration) {}

void AncientChargeCooldown::Start() {
    timeCooldown.Start();
    // The lookup is repeated at each start until it yields a store; without one, the timer still
    // runs.
    if (!charges && findCharges) charges = findCharges();
    AncientCharge* charge = nullptr;
    if (!charges || !charges->TryGetCharge(skillId, charge)) return;
    // Capped at the maximum: with 2 charges, 1 used becomes 2, and a further start leaves it at 2.
    charge->usedCharge = std::min(charge->usedCharge + 1, charge->maxCharge);
    core::DLog::Log(fmt::format("SkillID: {0} usedCharge: {1} - maxCharge: {2}", skillId, charge->usedCharge,
                                charge->maxCharge),
                    "cyan");
}

}  // namespace skills
