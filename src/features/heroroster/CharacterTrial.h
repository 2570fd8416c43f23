#pragma once

#include <memory>

#include "config/economy/roster/CharacterSelectionUtils.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// The create panel's try: a hero of the code (group 1 when the code cannot
// be played) built from the demo data, at the highest experience, its empty
// adventure slots filled and named after the hero. It is never added to the
// account nor saved. Null, logged, when the tables cannot make it.
std::shared_ptr<userdata::MainCharacterData> MakeTrialCharacter(config::CharacterCode code,
                                                                config::ConfigManager& configs);

// Starts the trial battle of that hero; leaving it comes back to the hero
// selection.
void StartCharacterTrial(const platform::inject::InjectionBinder& binder, config::CharacterCode code);

}  // namespace features
