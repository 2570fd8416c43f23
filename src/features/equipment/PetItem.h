#pragma once

#include <utility>

#include "features/equipment/IItem.h"
#include "userdata/records/CompanionRecords.h"

namespace features {

// An owned pet as the shared item screens handle it: a copy of its record
// taken when the screen was given it.
class PetItem final : public IItem {
public:
    explicit PetItem(userdata::PetCollectData pet) : pet(std::move(pet)) {}

    const userdata::PetCollectData& Data() const { return pet; }

    config::Rarity Rarity() const override { return pet.PetConfigId.Rarity; }
    config::EquipmentTier Tier() const override { return pet.PetConfigId.Tier; }
    int32_t enhanceLevel() const override { return pet.enhanceLevel; }
    int32_t awakenExp() const override { return pet.awakenExp; }
    int32_t collectID() const override { return pet.collectID; }
    app::EnhanceItemType EnhanceItemType() const override { return app::EnhanceItemType::PET; }

private:
    userdata::PetCollectData pet;
};

// The pet behind an item; null for an item that is not a pet.
inline const userdata::PetCollectData* PetOf(const IItem& item) {
    const auto* pet = dynamic_cast<const PetItem*>(&item);
    return pet ? &pet->Data() : nullptr;
}

}  // namespace features
