#pragma once

#include "core/signals/Signal.h"
#include "userdata/records/CompanionRecords.h"

// The companions' screen signals that the hub and its popup stack dispatch.
namespace features {

// The back key's routes to the pet screens.
struct ShowPetListPopupSignal : core::Signal<> {};
struct ReShowPetManagerPopupSignal : core::Signal<> {};
// A pet of the list, or the hero's pet slot, opens the pet's manager.
struct ShowPetManagerPopupSignal : core::Signal<userdata::PetCollectData> {};
// A bundle bought: the pet list refills.
struct UpdatePetListInventorySignal : core::Signal<> {};

}  // namespace features
