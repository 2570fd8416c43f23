#pragma once

#include <utility>

#include "features/equipment/IItem.h"
#include "userdata/records/EquipmentCollectData.h"

namespace features {

// An owned equipment piece as the shared item screens handle it: a copy of
// its record taken when the screen was given it.
class EquipmentItem final : public IItem {
public:
    explicit EquipmentItem(userdata::EquipmentCollectData piece) : piece(std::move(piece)) {}

    const userdata::EquipmentCollectData& Data() const { return piece; }

    config::Rarity Rarity() const override { return piece.configId.Rarity; }
    config::EquipmentTier Tier() const override { return piece.configId.Tier; }
    int32_t enhanceLevel() const override { return piece.enhanceLevelObscuredInt; }
    int32_t awakenExp() const override { return piece.awakenExpObscured; }
    int32_t collectID() const override { return piece.collectID; }
    app::EnhanceItemType EnhanceItemType() const override { return app::EnhanceItemType::EQUIPMENT; }

private:
    userdata::EquipmentCollectData piece;
};

// The piece behind an item; null for an item that is not equipment.
inline const userdata::EquipmentCollectData* EquipmentOf(const IItem& item) {
    const auto* equipment = dynamic_cast<const EquipmentItem*>(&item);
    return equipment ? &equipment->Data() : nullptr;
}

}  // namespace features
