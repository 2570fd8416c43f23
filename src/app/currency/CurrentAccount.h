#pragma once

namespace userdata {
class MainCharacterData;
}

namespace app {

// The selected hero of the account registered in the service locator;
// null without an account or a hero.
userdata::MainCharacterData* CurrentHero();

// Asks the local save controller for its debounced save (it holds the
// write back inside the battle scene); nothing without one.
void RequestSave();

}  // namespace app
