#pragma once

#include <memory>
#include <string_view>

#include "platform/inject/Command.h"

namespace battle {
class MonsterPool;
}
namespace core {
class BlackBoard;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class LoadedMonsterPrefabs;

// A set-up step: turns the monster templates the skill preload loaded into
// the battle's monster pool, makes each template's copies at once and puts
// them back, then publishes the pool (bound unnamed, and on the battle
// blackboard under MONSTER_ASSET_POOL as MonsterPool*). Synchronous.
class InitMonsterPoolCommand final : public platform::inject::Command<> {
public:
    // Bound by the skill preload.
    static constexpr std::string_view kMonsterPrefabsName = "LoadedMonsterPrefabs";

    struct Services {
        std::shared_ptr<const LoadedMonsterPrefabs> monsterPrefabs;
        platform::engine::Scene* scene = nullptr;
        platform::inject::InjectionBinder* injectionBinder = nullptr;
        core::BlackBoard* dungeonBlackBoard = nullptr;
    };

    // A missing service throws "{0} is null".
    explicit InitMonsterPoolCommand(Services services);

    void Execute() override;

private:
    Services services;
};

}  // namespace dungeon
