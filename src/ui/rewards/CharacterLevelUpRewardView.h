#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
struct ItemInfo;
}

namespace ui {

// One reward cell: the item's icon fitted to its box, and "x" and its amount.
class CharacterLevelUpRewardView : public platform::engine::Component {
public:
    static constexpr float kIconBox = 38.0f;

    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_quantity;
    dungeon::ControlLinks links;

    virtual void Show(const userdata::ItemInfo& itemInfo);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace ui
