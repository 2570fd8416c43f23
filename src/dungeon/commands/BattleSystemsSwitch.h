#pragma once

namespace core {
class EntityWorld;
}

namespace dungeon {

// Switches the dungeon's ticking on or off (DungeonSystem). Nothing when the
// world has no dungeon system yet.
void SetDungeonSystemEnabled(core::EntityWorld& world, bool enabled);

// Switches the dungeon and, in this order, the input, movement, damage,
// monster AI, skill and state-machine systems on or off: the battle held
// still while a mode's opening plays. Systems the world lacks are passed.
void SetBattleSystemsEnabled(core::EntityWorld& world, bool enabled);

}  // namespace dungeon
