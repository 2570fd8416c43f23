/*
 * Switches AI and player input on and off by reaching, at each execution, through the battle's
 * blackboard to the hero or to the entity world and its systems. The commands keep only raw
 * pointers, checked for null at construction. The command for input and AI together does not stop
 * the AI itself: it dispatches the stop signal and then handles the input system and the held
 * inputs.
 */
#include "dungeon/commands/AISwitchCmds.h"

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Read at each execution and not stored, so a command works on whatever world the board holds at
// that moment. Callers must handle null.
core::EntityWorld* BattleWorldOf(const core::BlackBoard& board) {
    return board.GetEntry<core::EntityWorld*>(battle::DungeonBlackBoardName::ENTITY_WORLD);
}

void ReleaseHeldInputs(core::EntityWorld& world, std::string_view group) {
    for (core::Entity* entity : world.GroupManager().GetEntities(group)) {
        // Passes over empty slots, entities being deleted and entities whose own group is empty
        // although the group manager still lists them.
        if (entity == nullptr || entity->DeletingState() || entity->Group().empty()) continue;
        auto* input = entity->GetComponent<battle::CharacterInputComponent>();
        if (input != nullptr && input->characterInput) input->characterInput->ReleaseAllInput();
    }
}

}  // namespace

SetEnableAICmd::SetEnableAICmd(core::BlackBoard* board) : board(board) {
    core::NotNullReference::Check(board, "dungeonService");
}

// Only the raw pointer is kept, so the board must outlive the command.
SetEnableAICmd::SetEnableAICmd(const platform::inject::InjectionBinder& binder)
    : SetEnableAICmd(binder.Get<core::BlackBoard>().get()) {}

void SetEnableAICmd::Execute(bool enable) {
    auto* hero = board->GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    if (hero == nullptr) return;
    auto* ai = hero->GetComponent<battle::NewMonsterAIComponent>();
    if (ai == nullptr) return;
    if (!enable) ai->ManualExitAction();
    ai->SetEnable(enable);
}

StopAllAICmd::StopAllAICmd(core::BlackBoard* board) : board(board) {
    core::NotNullReference::Check(board, "dungeonService");
}

StopAllAICmd::StopAllAICmd(const platform::inject::InjectionBinder& binder)
    : StopAllAICmd(binder.Get<core::BlackBoard>().get()) {}

void StopAllAICmd::Execute(bool stop) {
    auto* world = BattleWorldOf(*board);
    if (world == nullptr) return;
    // The argument says stop and the flag says enable, hence the negation: Execute(true) sets
    // `enable` to false. The switch each AI component has of its own is not touched, so a hero
    // whose auto-play was off still has it off after a resume.
    if (auto* system = world->SystemManager().GetSystem<battle::NewMonsterAISystem>()) system->enable = !stop;
}

DisableInputAndAICmd::DisableInputAndAICmd(Services services) : services(services) {
    core::NotNullReference::Check(services.stopAllAiSignal, "StopAllAISignal");
    core::NotNullReference::Check(services.board, "dungeonService");
}

DisableInputAndAICmd::DisableInputAndAICmd(const platform::inject::InjectionBinder& binder)
    : DisableInputAndAICmd(Services{binder.Get<StopAllAISignal>().get(), binder.Get<core::BlackBoard>().get()}) {}

void DisableInputAndAICmd::Execute(bool disable) {
    // Comes before the world lookup, so the signal goes out even when there is no world yet.
    services.stopAllAiSignal->Dispatch(disable);
    auto* world = BattleWorldOf(*services.board);
    if (world == nullptr) return;
    // Input is switched off before the held inputs are released, so no new request can slip in
    // between the two steps.
    if (auto* input = world->SystemManager().GetSystem<battle::UniversalInputSystem>()) input->enable = !disable;
    // Runs when enabling too, not only when disabling.
    ReleaseHeldInputs(*world, battle::BattleUtils::ALLIANCE_GROUP);
    ReleaseHeldInputs(*world, battle::BattleUtils::ENEMY_GROUP);
}

}  // namespace dungeon
