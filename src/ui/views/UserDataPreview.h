#pragma once

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace userdata {
class UserData;
}

namespace ui {

// The small summary of one account: its selected hero's level, name, souls,
// crystals and avatar.
class UserDataPreview final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle lb_lv, lb_name, lb_soul, lb_crystal, sp_avatar;
    dungeon::ControlLinks links;

    void Show(const userdata::UserData& userData);
    void Hide();

protected:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace ui
