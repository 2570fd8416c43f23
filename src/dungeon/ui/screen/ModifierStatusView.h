#pragma once

#include <string>

#include "battle/view/ModifierVisualInfo.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

// The sprite name of a status icon kind: the bonus tickets, the arena runes
// and the arcane form have their own, every other kind "icon_passive_" and
// the kind's name.
std::string ModifierIconName(battle::ModifierVisualType type);

// One status icon of a health bar's row (made from
// "GUIPrefabs/Dungeon/ModifierStatusView"): the icon of a status, from the
// atlas that holds it (the template's icon atlas when none does), and the
// time it has left.
class ModifierStatusView final : public platform::engine::Component {
public:
    static constexpr const char* kTemplatePath = "GUIPrefabs/Dungeon/ModifierStatusView";

    // Designer values.
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_duration;
    ControlLinks links;
    // The interface's atlases, which a custom icon may come from; none: the
    // template's icon atlas only.
    const platform::ui::AtlasLibrary* atlases = nullptr;

    // Shows the status: its custom icon or its kind's, and its custom text,
    // nothing for a passive one, or the time left in whole seconds plus one.
    void Show(const battle::IModifierVisualInfo& info);
    void Hide();
    void SetText(const std::string& text);

    // Seconds above 59 as whole minutes and "m", others as seconds and "s".
    static std::string TimeToStringMsFormat(int seconds);

private:
    void Awake() override { links.Resolve(Owner()); }
    void SetIcon(const std::string& spriteName);
};

}  // namespace dungeon
