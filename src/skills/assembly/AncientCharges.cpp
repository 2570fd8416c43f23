/*
 * Registers the charges of one ancient skill in a container, taking the maximum from the ancient
 * table. Every check comes before the single write at the end, so a failed call sets no charge.
 */
#include "skills/assembly/AncientCharges.h"

#include <fmt/format.h>

#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/economy/relics/AncientUtils.h"
#include "config/heroes/SkillConfigId.h"
#include "core/Errors.h"
#include "skills/engine/casting/AncientChargeContainer.h"

namespace skills {

void AddCharge(AncientChargeContainer& container, const config::AncientEquipmentConfig& ancientTable,
               const std::string& skillId, int32_t level, int32_t usedCharge) {
    if (skillId.empty()) throw core::ArgumentError("SkillId is null");
    AncientCharge* existing = nullptr;
    // Refused, not overwritten, so adding a skill twice cannot reset the charges it has already
    // used.
    if (container.TryGetCharge(skillId, existing))
        throw core::ArgumentError(fmt::format("Ancient charge of skill '{0}' has already been added", skillId));
    // Ancient skills are rows of group 0, sub-id 0 whatever group the id names.
    const std::string ancientId =
        config::AncientUtils::AncientSkillConfigId(config::SkillConfigId(skillId).SkillId());
    const auto* stat = ancientTable.GetAncientActiveSkillStat(ancientId, level);
    if (!stat) throw core::ArgumentError(fmt::format("No ancient skill stat for '{0}' at level {1}", ancientId, level));
    // Stored under the id the caller passed, not the rebuilt ancientId, which serves only the
    // table lookup; the duplicate check above uses the same key.
    container.SetCharge(skillId, AncientCharge{usedCharge, stat->maxCharge});
}

}  // namespace skills
