/*
 * Connects the run's dungeon model to the mode, so that stage events reach OnStageCycle and set
 * the round whose scales new monsters get. It has to run after the model is on the blackboard and
 * before the first stage starts, or that start is missed.
 */
#include "dungeon/modes/daily/InitDailyChallengeDungeonSystemCmd.h"

#include "dungeon/model/Dungeon.h"
#include "dungeon/modes/daily/DailyChallengeModeLogic.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleSceneServices.h"

namespace dungeon {

InitDailyChallengeDungeonSystemCmd::InitDailyChallengeDungeonSystemCmd(const platform::inject::InjectionBinder& binder)
    : InitDailyChallengeDungeonSystemCmd([&binder] {
          const auto scene = BattleSceneServices::Of(binder);
          // Under another battle mode the cast gives null, which Run rejects.
          return Services{scene.board, dynamic_cast<DailyChallengeModeLogic*>(scene.battleModeLogic), scene.sceneLoader};
      }()) {}

void InitDailyChallengeDungeonSystemCmd::Run() {
    DungeonService& board = Required(services.board, "DungeonService");
    DailyChallengeModeLogic& mode = Required(services.mode, "DailyChallengeModeLogic");
    Dungeon& dungeon = Required(board.GetEntry<Dungeon*>(DungeonService::Keys::DUNGEON_MONITOR), "Dungeon");
    // The mode outlives the run's dungeon model.
    dungeon.ListenToStageCycle([&mode](int32_t stageOrder, StageCycle cycle) { mode.OnStageCycle(stageOrder, cycle); });
}

}  // namespace dungeon
