/*
 * Passes one registry to the four registration functions of the pet screens in turn, so a single
 * call covers the panel, the list, the manager and the slot.
 */
#include "features/companions/pets/PetScreenComponents.h"

#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/companions/pets/PetManagerPopup.h"
#include "features/companions/pets/PetSlotView.h"

namespace features {

void RegisterPetScreenComponents(platform::engine::ComponentRegistry& registry) {
    RegisterPetInfoComponents(registry);
    RegisterPetListComponents(registry);
    RegisterPetManagerComponents(registry);
    RegisterPetSlotComponents(registry);
}

}  // namespace features
