/*
 * Turns key presses into changes on the hero object, the environment and the dungeon, then
 * advances the dungeon and watches its result. Update runs the keys first, so a restart takes
 * effect in the same frame's dungeon update.
 */
#include "devtools/doubles/KeyboardDungeonDriver.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/DLog.h"
#include "devtools/doubles/TestMonster.h"
#include "dungeon/environment/DefaultEnvironment.h"
#include "dungeon/model/Dungeon.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Input.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools {

using platform::engine::KeyCode;

void KeyboardDungeonDriver::KeyboardStep() {
    std::unique_ptr<TestMonster> dead;
    if (keyboard.GetKeyDown(KeyCode::Delete))
        dead = std::make_unique<TestMonster>(dungeon::MonsterType::Normal, environment.ElapsedTime());
    if (keyboard.GetKeyDown(KeyCode::End)) heroObject.SetActive(false);
    if (keyboard.GetKeyDown(KeyCode::Space)) {
        core::DLog::Log("Revive hero");
        heroObject.SetActive(true);
        dungeon.ResetResult();
        dungeon.Start();
        // Must agree with what the dungeon reports after its reset: if the two differed, Update
        // would log the difference as a new result and stop the run just started.
        dungeonResult = dungeon::DungeonResult::Undefined;
    }
    if (dead) {
        // Built before the move below, which leaves the pointer null.
        const std::string line = fmt::format("Monster type '{}' die at '{}'", helpers::EnumToString(dead->Type()),
                                             dead->DeadTime());
        environment.AddDeadMonster(std::move(dead), false);
        core::DLog::Log(line);
    }
}

void KeyboardDungeonDriver::Update(float dt) {
    KeyboardStep();
    dungeon.Update(dt);
    if (dungeon.Result() == dungeonResult) return;
    dungeonResult = dungeon.Result();
    core::DLog::Log("DUNGEON RESULT: " + helpers::EnumToString(dungeonResult));
    dungeon.Stop();
}

}  // namespace devtools
