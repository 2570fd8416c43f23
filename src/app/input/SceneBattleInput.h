#pragma once

#include <cstdint>

namespace battle {
class UniversalInputSystem;
}
namespace core {
class Entity;
}
namespace platform::engine {
class Scene;
}

namespace app {

// The input queue of the battle the scene shows and the player's hero in
// it; both null while no battle is on or its hero has not spawned.
struct SceneBattleInput {
    battle::UniversalInputSystem* input = nullptr;
    core::Entity* hero = nullptr;

    static SceneBattleInput Of(const platform::engine::Scene& scene);
};

// Tells, frame by frame, when the scene's battle input is another one than
// before: another system, or a new battle in the same place, whose frames
// started again.
class BattleInputFollower {
public:
    bool IsNew(const SceneBattleInput& battle);

private:
    const battle::UniversalInputSystem* input_ = nullptr;
    int32_t frame_ = 0;
};

}  // namespace app
