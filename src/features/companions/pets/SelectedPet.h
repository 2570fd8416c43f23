#pragma once

namespace userdata {
class MainCharacterData;
struct PetCollectData;
}  // namespace userdata

namespace features {

// The hero's own record of the pet whose manager screen is open (the play
// state's selected pet, found by its collect id); null when none is open
// or the hero no longer owns it.
userdata::PetCollectData* SelectedPet(userdata::MainCharacterData& hero);

}  // namespace features
