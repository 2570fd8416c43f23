#pragma once

#include <optional>

#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/engine/Vector3.h"

namespace core {
class Entity;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonService;

// Set-up steps that record, for the rest of the battle, where fighters die
// on the run's record: the boss's death and the last enemy's. The damage
// system drops the listeners when the next battle builds it.
class BossPositionTrackingCommand final : public DungeonSetupCommand {
public:
    explicit BossPositionTrackingCommand(const platform::inject::InjectionBinder& binder);

    // The world position of a dead boss's model; none for any other death
    // or a fighter without a model.
    static std::optional<platform::engine::Vector3> BossDeathPosition(const core::Entity& dead);

protected:
    void Run() override;

private:
    DungeonService* board;
};

class LastDeadMonsterPositionTrackingCommand final : public DungeonSetupCommand {
public:
    explicit LastDeadMonsterPositionTrackingCommand(const platform::inject::InjectionBinder& binder);

    // The world position of a dead enemy's model; none for an ally or a
    // fighter without a model.
    static std::optional<platform::engine::Vector3> EnemyDeathPosition(const core::Entity& dead);

protected:
    void Run() override;

private:
    DungeonService* board;
};

}  // namespace dungeon
