#pragma once

#include <memory>
#include <utility>

#include "config/enums/EquipmentEnums.h"
#include "features/equipment/IItem.h"

namespace features {

// What the item comparer popup shows: the left item (usually the worn one)
// beside the right one, for the hero or a pet, with or without the left
// panel. Either item may be missing.
struct ShowItemComparerParameter {
    std::shared_ptr<const IItem> LeftCollectData;
    std::shared_ptr<const IItem> rightCollectData;
    config::EquipmentTarget EquipmentTarget = config::EquipmentTarget::CHARACTER;
    bool showLeft = false;
};

inline ShowItemComparerParameter GeneratEquipmentComparerParameter(std::shared_ptr<const IItem> left,
                                                                    std::shared_ptr<const IItem> right,
                                                                    config::EquipmentTarget equipmentTarget,
                                                                    bool showLeft) {
    return {std::move(left), std::move(right), equipmentTarget, showLeft};
}

}  // namespace features
