#pragma once

#include <functional>

#include "dungeon/spawn/MobSpawnInfo.h"
#include "platform/inject/Command.h"

namespace core {
class Entity;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// On SpawnMonsterSignal: the monster of the request spawned by the battle's
// SpawnMonsterCmd with the battle scene's services; the callback gets the
// monster's entity, or null when it could not be spawned.
class SpawnRequestedMonsterCmd final : public platform::inject::Command<dungeon::MobSpawnInfo, std::function<void(core::Entity*)>> {
public:
    explicit SpawnRequestedMonsterCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}

    void Execute(dungeon::MobSpawnInfo info, std::function<void(core::Entity*)> onSpawned) override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace app
