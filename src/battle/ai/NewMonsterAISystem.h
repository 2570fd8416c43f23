#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

class AbsAction;
class AbsTrigger;
class GameAILog;

// Runs the AI of every fighter that has an AI and an AI buff holder, once
// per simulation step at layer 2 (after movement, before skills): keeps its
// clocks, refreshes its target, lets the triggers of every available action
// lower that action's points, switches to the first action that may run,
// and processes the action that was running at the start of the step.
class NewMonsterAISystem final
    : public core::ComponentProcessingSystem<NewMonsterAISystem, NewMonsterAIComponent, AIBuffComponent> {
public:
    // Off (enableUpdate false) until the run's prepare step has finished.
    NewMonsterAISystem() : ComponentProcessingSystem(true) { enableUpdate = false; }

    void Process() override;
    using ComponentProcessingSystem::Process;
    // One fighter's step; an exception is caught and logged once per fighter
    // and message, and the next fighter is processed.
    void Process(core::Entity& entity, NewMonsterAIComponent& ai, AIBuffComponent& buffs, float deltaTime);

    void ProcessEntity(core::Entity& entity, NewMonsterAIComponent& ai, AIBuffComponent& buffs, float deltaTime);
    // currentTargetStands: as for NewMonsterAIComponent::BeginDecision.
    void CheckTriggerAndSetAction(core::Entity& entity, NewMonsterAIComponent& ai, float deltaTime,
                                  bool currentTargetStands);
    // The triggers of the available actions, then the first action that may
    // run; within the AI's decision (BeginDecision), so nothing changes state.
    AbsAction* Decide(NewMonsterAIComponent& ai, const NewMonsterAIComponent::ActionLists& actions, float deltaTime,
                      bool currentTargetStands);
    // Exits the current action and wakes next; nothing without one.
    void SetNextAction(NewMonsterAIComponent& ai, AbsAction* next);
    // The first action of the decision that has its target, is allowed and
    // may run now.
    AbsAction* GetNextAction(NewMonsterAIComponent& ai, const NewMonsterAIComponent::ActionLists& actions);
    static bool CancelAnimation(const AbsAction* currentAction, const AbsAction& nextAction);
    static bool CanExcute(const NewMonsterAIComponent& ai, const AbsAction* currentAction, AbsAction& nextAction);
    static bool CanTrigger(const NewMonsterAIComponent& ai, const AbsAction* currentAction,
                           const AbsAction& nextAction, AbsTrigger& trigger);

    // The stop-all-AI switch.
    bool enable = true;

private:
    void LogOnce(int32_t entityId, const std::string& message);
    // The global cooldown and recovery lines of the trace.
    void LogCooldowns(NewMonsterAIComponent& ai, const GameAILog& log);

    // The decision's list when the fighter's flags need one made, kept for its
    // storage.
    std::vector<AbsAction*> decision_;
    std::vector<std::pair<int32_t, std::string>> logged_;
};

}  // namespace battle
