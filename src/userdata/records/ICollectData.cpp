/*
 * Gives equipment, pets, runes and materials one common face by keeping an untyped pointer
 * together with the kind it was made from. Reading or setting a collect id switches on that kind
 * and goes through the matching As method, which casts the pointer back.
 */
#include "userdata/records/ICollectData.h"

#include "userdata/records/CompanionRecords.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/RuneAndMaterial.h"

namespace userdata {

int32_t ICollectData::collectID() const {
    switch (type_) {
        case CollectType::EQUIPMENT: return AsEquipment()->collectID;
        case CollectType::PET: return AsPet()->collectID;
        case CollectType::RUNE: return AsRune()->collectId;
        case CollectType::MATERIAL: return AsMaterial()->collectID;
        // No constructor sets another kind, so the 0 here and the no-op in SetCollectID are mere
        // fallbacks.
        default: return 0;
    }
}

// Writes into the record itself, hence const here; a map key made from the old id stays as it was.
void ICollectData::SetCollectID(int32_t collectId) const {
    switch (type_) {
        case CollectType::EQUIPMENT: AsEquipment()->collectID = collectId; break;
        case CollectType::PET: AsPet()->collectID = collectId; break;
        case CollectType::RUNE: AsRune()->collectId = collectId; break;
        case CollectType::MATERIAL: AsMaterial()->collectID = collectId; break;
        default: break;
    }
}

EquipmentCollectData* ICollectData::AsEquipment() const {
    return type_ == CollectType::EQUIPMENT ? static_cast<EquipmentCollectData*>(item_) : nullptr;
}

PetCollectData* ICollectData::AsPet() const {
    return type_ == CollectType::PET ? static_cast<PetCollectData*>(item_) : nullptr;
}

Rune* ICollectData::AsRune() const { return type_ == CollectType::RUNE ? static_cast<Rune*>(item_) : nullptr; }

CraftingMaterial* ICollectData::AsMaterial() const {
    return type_ == CollectType::MATERIAL ? static_cast<CraftingMaterial*>(item_) : nullptr;
}

}  // namespace userdata
