#pragma once

#include <memory>

namespace core {
class EntitySystem;
}

namespace battle {

// What registering the run's item drops asks of the layers above the
// battle: the companions' soul-link bonus of the run's hero, and the
// dungeon's item drop system over the run's drop logic (the hero's equipment,
// cosmetic and ancient drop tables with the game constants, the dungeon's
// drop table, the equipment visuals, the dungeon table and the running
// dungeon), which the equipment subsystem and the dungeon runtime build.
class ItemDropPorts {
public:
    virtual ~ItemDropPorts() = default;

    // The drop-rate bonus the run's hero draws from its soul links.
    virtual float SoulLinkDropRateBonus() = 0;
    // The item drop system of the run, dropping with that rate bonus; it
    // listens to the damage system's death event.
    virtual std::unique_ptr<core::EntitySystem> CreateDungeonItemDropSystem(float dropRateBonus) = 0;
};

}  // namespace battle
