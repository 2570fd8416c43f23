#pragma once

#include "config/enums/EquipmentEnums.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class RuneConfig;
}
namespace platform::engine {
class ComponentRegistry;
}
namespace userdata {
struct RuneSlot;
}

namespace features {

// Draws one rune slot of a piece of the equipment type: the icon "s" and
// "EMPTY_RUNE_SLOT" for an empty slot; for a filled one the rune's icon and
// what it adds in that type, or "EQUIPMENT_RUNE_STAT_INVALID" when the
// table (or its stat at the rune's rarity) is missing. True when the slot
// holds a rune whose stat was shown.
bool ShowRuneSlotLine(const userdata::RuneSlot& slot, config::EquipmentType equipmentType,
                      const config::RuneConfig* runeConfig, const platform::engine::ObjectHandle& sp_icon,
                      const platform::engine::ObjectHandle& lb_desc);

// One rune slot row of the item panel.
class EquipmentRuneSlotView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Rune/EquipmentRuneSlotView";

    platform::engine::ObjectHandle sp_icon, lb_desc, sp_bg;
    dungeon::ControlLinks links;

    void Show(config::EquipmentType equipmentType, const userdata::RuneSlot& runeSlot,
              const config::RuneConfig* runeConfig);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

void RegisterEquipmentRuneSlotComponents(platform::engine::ComponentRegistry& registry);

}  // namespace features
