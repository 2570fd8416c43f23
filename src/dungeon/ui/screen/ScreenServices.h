#pragma once

#include <memory>

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"

namespace av {
class SoundManager;
}
namespace config {
class MonsterConfig;
}
namespace core {
class ResourcesLoader;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class DungeonDataManager;
class DungeonService;
class DungeonSignalManager;
class GameStaticData;
class IBattleModeLogic;

// What the battle screen's mediators hand their views, fetched from the
// battle scene's binder; each is null where the binder lacks it.
struct ScreenServices {
    DungeonService* board = nullptr;
    GameStaticData* playState = nullptr;
    av::SoundManager* sounds = nullptr;
    core::ResourcesLoader* resources = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;

    static ScreenServices Of(const platform::inject::InjectionBinder& binder);

    // The run's record and signal registry on the blackboard; null before
    // the battle set them.
    DungeonDataManager* RunRecord() const;
    DungeonSignalManager* Signals() const;
    // The current monster table; null before the configuration has loaded.
    std::shared_ptr<const config::MonsterConfig> Monsters() const;

    // The run's record as last read from the board, read again once the
    // board changes (the screen reads it every frame).
    core::KeptEntry<DungeonDataManager*> keptRunRecord{battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER};
};

}  // namespace dungeon
