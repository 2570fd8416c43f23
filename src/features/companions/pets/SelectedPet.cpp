/*
 * Turns the play state's selection into a pointer into the hero's inventory. The selection
 * supplies just the collect id, so callers work on the inventory's record rather than on the
 * selected object.
 */
#include "features/companions/pets/SelectedPet.h"

#include "core/Service.h"
#include "services/state/GameStaticData.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/InventoryData.h"

namespace features {

userdata::PetCollectData* SelectedPet(userdata::MainCharacterData& hero) {
    const auto state = core::Service::Get<app::GameStaticData>();
    const auto& selected = state ? state->GetCurrentPetSelected() : nullptr;
    userdata::InventoryData* inventory = hero.GetInventoryData();
    return selected && inventory ? inventory->GetPetCollectData(selected->collectID) : nullptr;
}

}  // namespace features
