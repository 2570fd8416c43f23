#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// Binds, in a battle scene's binder, the run's item drops of every mode:
// ItemDropPresentation (drop models, soul orbs and sounds in the battle
// scene) and battle::ItemDropPorts (the drop rules of the game's equipment),
// made together on first use from the scene's blackboard, the resources
// loader, the sounds (none: silent), the equipment drop and soul-link ports,
// the battle field's seeded draws and the effect table, and shared by both; and battle::BattleSouls, the soul orbs thrown
// to the hero, which the presentation and the hell mode's tombstones share,
// made once the battle's effects exist (none before, or without a scene:
// souls are then not shown), each soul's arrival playing the pick-up sound.
void BindBattleItemDrops(platform::inject::InjectionBinder& injection);

}  // namespace dungeon
