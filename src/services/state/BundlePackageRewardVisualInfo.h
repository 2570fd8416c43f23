#pragma once

#include <cstdint>
#include <vector>

#include "config/economy/equipment/VisualId.h"

namespace app {

// The looks a package preview showed for a bundle's random rewards, so that
// its purchase grants the same ones: a pet look (-1 for none) and at most
// one entry of equipment looks per equipment type. It lives with the play
// state and is never saved.
class BundlePackageRewardVisualInfo {
public:
    void SetPetVisualId(int32_t petVisualId) { currentPetVisualId = petVisualId; }
    int32_t GetPetVisualId() const { return currentPetVisualId; }
    // Replaces the entry of that type, if any; the latest entry is last.
    void SetVisualId(config::EquipmentType equipmentType, std::vector<int32_t> visualIds);
    // The entries themselves: the look choice of a grant consumes them.
    std::vector<config::VisualId>& GetListVisualIdPrefer() { return currentEquipmentVisualInfos; }
    void Clear();

private:
    int32_t currentPetVisualId = -1;
    std::vector<config::VisualId> currentEquipmentVisualInfos;
};

}  // namespace app
