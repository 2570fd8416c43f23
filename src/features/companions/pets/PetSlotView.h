#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "features/equipment/EquipmentSlotView.h"
#include "userdata/records/CompanionRecords.h"

namespace features {

// The hero's pet beside its equipment: the pet's icon on its rarity frame
// with tier, enhance or awaken level and lock; empty, the pet slot's own
// icon. Built on the worn-slot picture; a tap reports the pet shown (none
// for an empty slot), or, on a slot its template locks, says it is coming.
class PetSlotView final : public EquipmentSlotView {
public:
    static constexpr const char* kPetTemplatePath = "GUIPrefabs/Pet/PetSlotView";

    using OnClickPet = std::function<void(const std::optional<userdata::PetCollectData>&)>;

    // Empties the slot.
    void Init();
    // Shows the pet for the hero; the tables are the ones its texts and icon
    // come from.
    void Equip(const userdata::PetCollectData& pet, userdata::MainCharacterData* hero, config::ConfigManager* configs);
    void UnEquip() override;
    void ListenOnClickPet(OnClickPet callback) { onClickPet.push_back(std::move(callback)); }
    void OnClickObject() override;

    const std::optional<userdata::PetCollectData>& ShownPet() const { return petCollectData; }

private:
    std::optional<userdata::PetCollectData> petCollectData;
    std::vector<OnClickPet> onClickPet;
};

void RegisterPetSlotComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
