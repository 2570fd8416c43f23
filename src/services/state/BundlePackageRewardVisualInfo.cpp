/*
 * Keeps the looks shown in a package preview, at most one entry per equipment type, until they are
 * cleared.
 */
#include "services/state/BundlePackageRewardVisualInfo.h"

#include <algorithm>
#include <utility>

namespace app {

void BundlePackageRewardVisualInfo::SetVisualId(config::EquipmentType equipmentType, std::vector<int32_t> visualIds) {
    const auto same = std::find_if(currentEquipmentVisualInfos.begin(), currentEquipmentVisualInfos.end(),
                                   [equipmentType](const config::VisualId& entry) { return entry.equipmentType == equipmentType; });
    // Erasing before appending moves the type to the end: setting A, B, then A again leaves B, A.
    if (same != currentEquipmentVisualInfos.end()) currentEquipmentVisualInfos.erase(same);
    currentEquipmentVisualInfos.push_back({equipmentType, std::move(visualIds)});
}

void BundlePackageRewardVisualInfo::Clear() {
    currentPetVisualId = -1;
    currentEquipmentVisualInfos.clear();
}

}  // namespace app
