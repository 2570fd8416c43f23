/*
 * Looks up a charge record by skill id and points the caller at the map's own entry, so writes
 * through it persist.
 */
#include "skills/engine/casting/AncientChargeContainer.h"

namespace skills {

bool AncientChargeContainer::TryGetCharge(const std::string& skillId, AncientCharge*& charge) {
    const auto found = charges.find(skillId);
    if (found == charges.end()) {
        charge = nullptr;
        return false;
    }
    charge = &found->second;
    return true;
}

}  // namespace skills
