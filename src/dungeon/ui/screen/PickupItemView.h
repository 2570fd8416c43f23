#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class EquipmentVisualConfig;
}

namespace userdata {
struct ItemInfo;
}

namespace dungeon {

// A small display of a picked-up item: for equipment, the background of its
// rarity and its icon as the battle's hero wears it; other kinds of item
// keep what the display showed.
class PickupItemView final : public platform::engine::Component {
public:
    // Designer values.
    platform::engine::ObjectHandle sp_bg;
    platform::engine::ObjectHandle sp_icon;
    ControlLinks links;

    // Set by the owner of the display: the equipment looks and the group
    // and sub-id of the hero whose icons are shown.
    std::shared_ptr<const config::EquipmentVisualConfig> equipmentLooks;
    int32_t heroGroupId = 0;
    int32_t heroSubId = 0;

    void Show(const userdata::ItemInfo& itemInfo);
    void Hide();

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
