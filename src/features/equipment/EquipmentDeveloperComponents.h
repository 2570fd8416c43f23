#pragma once

#ifdef GAME_DEVELOPER_TOOLS

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "userdata/records/RuneAndMaterial.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace features {

// A developer's scene marker naming one rune and one rune slot of a piece,
// for trying the rune slot operations by hand; it does nothing itself.
class RuneSlotTest final : public platform::engine::Component {
public:
    userdata::RuneType runeType = userdata::RuneType::OFFENSE;
    userdata::RuneRarity runeRarity = userdata::RuneRarity::DAMAGED;
    int32_t equipmentCollectId = -1;
    int32_t slotIndex = 0;
};

// A developer's scene marker for equipment trials; it does nothing itself.
class EquipmentTest final : public platform::engine::Component {};

// "RuneSlotTest" (fields "runeType" and "runeRarity" by name,
// "equipmentCollectId", "slotIndex") and "EquipmentTest"; an unknown rune
// name is refused with the name.
void RegisterEquipmentDeveloperComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features

#endif
