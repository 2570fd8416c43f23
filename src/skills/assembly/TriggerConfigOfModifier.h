#pragma once

#include <memory>
#include <vector>

#include "skills/engine/triggers/TriggerConfigs.h"

namespace skills {

class ModifierConfig;

// A skill's modifier rule as the engine's event triggers read it: its event,
// its kind and the records of its kind, copied.
TriggerConfig TriggerConfigOfModifier(const ModifierConfig& modifierConfig);

// Every rule of the list, in list order.
std::shared_ptr<const std::vector<TriggerConfig>> TriggerConfigsOfModifiers(
    const std::vector<ModifierConfig>& modifierConfigs);

}  // namespace skills
