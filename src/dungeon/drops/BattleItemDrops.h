#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// Binds, in a battle scene's binder, the run's item drops of every mode:
// ItemDropPresentation (drop models, soul orbs and sounds in the battle
// scene) and battle::ItemDropPorts (the drop rules of the game's equipment),
// made together on first use from the scene's blackboard, the resources
// loader, the sounds (none: silent), the equipment drop port and the effect
// table, and shared by both.
void BindBattleItemDrops(platform::inject::InjectionBinder& injection);

}  // namespace dungeon
