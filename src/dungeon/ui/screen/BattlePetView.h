#pragma once

#include <memory>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class PetVisualConfig;
}

namespace core {
class Entity;
}

namespace dungeon {

// The pet badge beside a hero's health bar (made by
// BattleUtils::InstantiateBattlePetView): the icon and rarity frame of the
// hero's first pet, the icon mirrored on the right-hand side of the screen.
class BattlePetView final : public platform::engine::Component {
public:
    // Designer values.
    platform::engine::ObjectHandle sp_rarity;
    platform::engine::ObjectHandle sp_icon;
    platform::engine::ObjectHandle lb_name;
    ControlLinks links;

    // The pet looks the icons come from; set by the bar that owns the badge.
    std::shared_ptr<const config::PetVisualConfig> petLooks;

    // Shows the hero's first pet, on the left-hand side (isLeft) or the
    // right-hand one; a hero without pets leaves the badge as it is.
    void OnSpawnMain(const core::Entity& hero, bool isLeft);
    void Hide();

private:
    void Awake() override { links.Resolve(Owner()); }
};

}  // namespace dungeon
