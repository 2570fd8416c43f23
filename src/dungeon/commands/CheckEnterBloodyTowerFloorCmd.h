#pragma once

#include <cstdint>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class GameStaticData;
class HeroInventory;
struct EnterBloodyTowerSignal;
struct ShowTooltipPopupSignal;

// Whether the hero may enter a tower floor: the hero's stamina now, in whole
// keys, must reach the floor's requirement ("NOT_ENOUGH_STAMINA" otherwise),
// then the equipment inventory must have a free slot
// ("EQUIPMENT_INVENTORY_FULL" otherwise); then the floor is entered. It takes
// no stamina itself. A floor the tower has no row for, or no hero, is logged
// and refused. Bound in the application's context.
class CheckEnterBloodyTowerFloorCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        // The tower table comes from its configuration registry.
        GameStaticData* playState = nullptr;
        HeroInventory* inventory = nullptr;
        ShowTooltipPopupSignal* showTooltip = nullptr;
        EnterBloodyTowerSignal* enterBloodyTower = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit CheckEnterBloodyTowerFloorCmd(Services services);
    explicit CheckEnterBloodyTowerFloorCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t floor) override;

private:
    bool IsInventoryFull() const;

    Services services_;
};

}  // namespace dungeon
