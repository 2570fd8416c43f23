#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonService;
class IBattleModeLogic;
class SceneLoader;

// What every set-up step of the battle scene finds in the scene's injection
// binder: the blackboard, the battle's own objects, the mode being played
// and the application's scene loader (null where none is bound).
struct BattleSceneServices {
    DungeonService* board = nullptr;
    BattleField* battleField = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;
    SceneLoader* sceneLoader = nullptr;

    // Throws platform::Error for a missing binding of the first three.
    static BattleSceneServices Of(const platform::inject::InjectionBinder& binder);
};

}  // namespace dungeon
