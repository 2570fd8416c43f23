/*
 * Counts a cast by calling DungeonSkillUsed on the run's data manager. The manager is looked up on
 * the blackboard at each Execute instead of being stored, so the command can be built before a run
 * exists.
 */
#include "dungeon/commands/ClickButtonSkillCmd.h"

#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "dungeon/run/DungeonDataManager.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

ClickButtonSkillCmd::ClickButtonSkillCmd(core::BlackBoard* board) : board(board) {
    core::NotNullReference::Check(board, "dungeonService");
}

ClickButtonSkillCmd::ClickButtonSkillCmd(const platform::inject::InjectionBinder& binder)
    : ClickButtonSkillCmd(binder.Get<core::BlackBoard>().get()) {}

void ClickButtonSkillCmd::Execute() {
    if (auto* run = board->GetEntry<DungeonDataManager*>(battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER))
        run->DungeonSkillUsed();
}

}  // namespace dungeon
