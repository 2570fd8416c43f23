#pragma once

#ifdef GAME_DEVELOPER_TOOLS

#include <cstdint>

#include "platform/engine/scene/Component.h"
#include "userdata/records/RuneAndMaterial.h"

namespace app {
class GameStaticData;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct InventoryData;
}

namespace features {

// A developer's scene component that fills the hero's ore stacks for
// reforge trials: `runeAmount` legendary runes of `runeType`, or of each of
// the six reforge kinds for FORGE, each kind marked newly obtained.
class ForgeTest final : public platform::engine::Component {
public:
    int32_t runeAmount = 1;
    userdata::RuneType runeType = userdata::RuneType::FORGE;

    void AddTestRunes(userdata::InventoryData& inventory, app::GameStaticData* playState) const;

private:
    void AddTestRune(userdata::InventoryData& inventory, app::GameStaticData* playState, userdata::RuneType type) const;
};

// "ForgeTest" (fields "runeAmount" and "runeType" by name); an unknown rune
// name is refused with the name.
void RegisterReforgeDeveloperComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features

#endif
