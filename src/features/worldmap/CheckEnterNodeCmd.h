#pragma once

#include <cstdint>

#include "platform/inject/Command.h"

namespace dungeon {
class GameStaticData;
class HeroInventory;
struct ShowTooltipPopupSignal;
}  // namespace dungeon
namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct EnterDungeonSignal;

// Whether the hero may enter a world-map node: the hero's stamina now, in
// whole points, must reach the node's cost ("NOT_ENOUGH_STAMINA" as a
// tooltip otherwise), then the equipment inventory must have a free slot
// ("EQUIPMENT_INVENTORY_FULL" otherwise); then the node is entered. It
// takes nothing itself and does not look at the node's lock: only unlocked
// nodes offer their entry. A node the table lacks, or no hero, is logged and
// refused.
class CheckEnterNodeCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        // The dungeon table comes from its configuration registry.
        dungeon::GameStaticData* playState = nullptr;
        dungeon::HeroInventory* inventory = nullptr;
        dungeon::ShowTooltipPopupSignal* showTooltip = nullptr;
        EnterDungeonSignal* enterDungeon = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit CheckEnterNodeCmd(Services services);
    explicit CheckEnterNodeCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t nodeId) override;

    // Fewer than one slot left: the slots the expansion level gives less the
    // pieces not worn.
    bool IsInventoryFull() const;

private:
    Services services_;
};

}  // namespace features
