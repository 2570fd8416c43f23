#pragma once

#include "dungeon/model/DungeonCycles.h"

namespace platform::engine {
class Input;
class SceneObject;
}  // namespace platform::engine

namespace dungeon {
class DefaultEnvironment;
class Dungeon;
}  // namespace dungeon

namespace devtools {

// The keys of a dungeon bench, read once a frame before the dungeon is
// updated: Delete records a dead Normal monster at the environment's time,
// End puts the hero down (its object goes inactive), Space revives it and
// starts the dungeon again. Each new result of the dungeon is logged once as
// "DUNGEON RESULT: <result>", and the dungeon stops until Space.
class KeyboardDungeonDriver {
public:
    // Everything given outlives the driver.
    KeyboardDungeonDriver(const platform::engine::Input& keyboard, platform::engine::SceneObject& heroObject,
                          dungeon::Dungeon& dungeon, dungeon::DefaultEnvironment& environment)
        : keyboard(keyboard), heroObject(heroObject), dungeon(dungeon), environment(environment) {}

    void Update(float dt);
    // The last result logged; Undefined at first and after Space.
    dungeon::DungeonResult Result() const { return dungeonResult; }

private:
    void KeyboardStep();

    const platform::engine::Input& keyboard;
    platform::engine::SceneObject& heroObject;
    dungeon::Dungeon& dungeon;
    dungeon::DefaultEnvironment& environment;
    dungeon::DungeonResult dungeonResult = dungeon::DungeonResult::Undefined;
};

}  // namespace devtools
