#pragma once

#include <functional>

#include "dungeon/ui/controls/ControlLinks.h"
#include "dungeon/ui/death/DeathScreenServices.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace dungeon {

// The lose popup's ways to grow stronger: the inventory (whose hint tells
// whether wearing the stronger items found would raise the hero's attack,
// defence or health), the skill tree while adventure skill points are left,
// the potion shop and the deals. Each tap leaves for the main scene and
// opens its screen there, except during the tutorial's first steps.
class DungeonLoseGuideView final : public platform::engine::Component {
public:
    // Designer values.
    platform::engine::ObjectHandle grid;
    platform::engine::ObjectHandle btnInventory;
    platform::engine::ObjectHandle btnSkill;
    platform::engine::ObjectHandle btnPotion;
    platform::engine::ObjectHandle btnDeal;
    platform::engine::ObjectHandle objEquipmentAvailable;
    platform::engine::ObjectHandle objEquipmentNotAvailable;
    ControlLinks links;

    // Ties the parts, takes the battle's services and hooks the taps; the
    // popup calls it when it wakes, before the guide's own wake.
    void Init(const DeathScreenServices& services);
    void Show();
    void OpenInventory();
    void OpenSkill();
    void ClickPotion();
    void OpenDeal();

    // Whether the inventory hint shows the available state.
    bool IsEquipmentAvailable() const;

private:
    // Back to the main scene, its hub and then `open` unless the tutorial's
    // first steps run; the loading screen goes at once.
    void LeaveAndOpen(std::function<void()> open);

    DeathScreenServices services;
};

}  // namespace dungeon
