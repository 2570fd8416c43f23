#pragma once

#include <memory>

#include "dungeon/setup/DungeonSetupCommand.h"

namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class BattleRandom;
class HackToolsForEffector;
}  // namespace skills

namespace dungeon {

class BattleField;
class CorpseDataManager;
class DungeonService;
class GameStaticData;
struct ShowPlayerCorpsePopupSignal;

// A step of the adventure set-up: adds the player-corpse system to the
// battle's entity world in layer 11, then asks the corpse store for a
// corpse of the adventure dungeon entered (the battle without a store asks
// nothing).
class InitPlayerCorseSystemCmd final : public DungeonSetupCommand {
public:
    struct Services {
        core::ResourcesLoader* resourcesLoader = nullptr;
        std::shared_ptr<config::ConfigManager> configManager;
        platform::engine::Scene* scene = nullptr;
        DungeonService* board = nullptr;
        // Its HUD carries the tombs' touch areas; none: no touch area.
        BattleField* battleField = nullptr;
        skills::HackToolsForEffector* effectTable = nullptr;
        ShowPlayerCorpsePopupSignal* showPlayerCorpsePopupSignal = nullptr;
        GameStaticData* playState = nullptr;
        skills::BattleRandom* battleRandom = nullptr;
        // None: no corpse is asked for.
        CorpseDataManager* corpseDataManager = nullptr;
        SceneLoader* sceneLoader = nullptr;
    };

    explicit InitPlayerCorseSystemCmd(Services services);
    explicit InitPlayerCorseSystemCmd(const platform::inject::InjectionBinder& binder);

private:
    void Run() override;

    Services services;
};

}  // namespace dungeon
