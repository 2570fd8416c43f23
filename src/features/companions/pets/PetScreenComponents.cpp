#include "features/companions/pets/PetScreenComponents.h"

#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/companions/pets/PetManagerPopup.h"

namespace features {

void RegisterPetScreenComponents(platform::engine::ComponentRegistry& registry) {
    RegisterPetInfoComponents(registry);
    RegisterPetListComponents(registry);
    RegisterPetManagerComponents(registry);
}

}  // namespace features
