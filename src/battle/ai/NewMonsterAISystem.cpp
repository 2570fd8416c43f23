#include "battle/ai/NewMonsterAISystem.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "battle/ai/tools/AITools.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/log/GameAILog.h"
#include "battle/ai/triggers/AbsTrigger.h"
#include "battle/damage/HealthComponent.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"

namespace battle {
namespace {

// CanTrigger's test once the trigger holds: whether the running action lets a
// trigger of that level act on next.
inline bool TriggerLevelLets(const NewMonsterAIComponent& ai, const AbsAction* current, const AbsAction& next,
                             AITriggerLevel level) {
    if (current == nullptr) return true;
    if (current->actionLevel == AIExcuteLevel::SUB_ACTION && next.actionLevel > AIExcuteLevel::SUB_ACTION) return true;
    const bool exited = current->IsInExitState();
    const bool globalEnded = ai.IsFinishCooldown();
    const bool localEnded = next.IsFinishLocalCooldown();
    switch (level) {
        case AITriggerLevel::DEFAULT:
            return exited && globalEnded && localEnded;
        case AITriggerLevel::BYPASS_LOCAL_COOLDOWN:
            return exited && globalEnded;
        case AITriggerLevel::BYPASS_GLOBAL_COOLDOWN:
            return exited;
        case AITriggerLevel::SUPER:
            return true;
    }
    return false;
}

}  // namespace

void NewMonsterAISystem::Process() {
    if (!enable) return;
    ComponentProcessingSystem::Process();
}

void NewMonsterAISystem::Process(core::Entity& entity, NewMonsterAIComponent& ai, AIBuffComponent& buffs,
                                 float deltaTime) {
    try {
        ProcessEntity(entity, ai, buffs, deltaTime);
    } catch (const std::exception& error) {
        LogOnce(entity.Id(), error.what());
    }
}

void NewMonsterAISystem::LogOnce(int32_t entityId, const std::string& message) {
    const auto key = std::make_pair(entityId, message);
    if (std::find(logged_.begin(), logged_.end(), key) != logged_.end()) return;
    logged_.push_back(key);
    core::DLog::LogError(fmt::format("AI step of fighter {0} failed: {1}", entityId, message));
}

void NewMonsterAISystem::ProcessEntity(core::Entity& entity, NewMonsterAIComponent& ai, AIBuffComponent& buffs,
                                       float deltaTime) {
    if (!enable) return;
    const auto* health = entity.GetComponent<HealthComponent>();
    if (health != nullptr && health->CurHealth() <= 0.0f) {
        if (ai.IsRemoved()) return;
        buffs.ClearAllBuff();
        ai.Remove();
        return;
    }
    // A fighter stood up again (the hero's resurrection) decides again.
    if (ai.IsRemoved()) ai.Restore();
    AbsAction* const runningAtStart = ai.currentAction;
    const bool targetStood = ai.TakeStepTarget();
    ai.lifeTime += deltaTime;
    ai.timeEnable -= deltaTime;
    if (!ai.enable || ai.timeEnable > 0.0f) return;
    ai.timeUpdateTarget -= deltaTime;
    ai.timeToUpdateAction -= deltaTime;
    ai.cooldownUseSkill -= deltaTime;
    if (const GameAILog* log = ai.Context().Log()) LogCooldowns(ai, *log);
    // Since the look-up only the clocks and the trace (which reads) have run;
    // a buff update may touch fighters, so the decision then looks again.
    const bool targetStands = targetStood && buffs.Buffs().empty();
    buffs.Update(deltaTime);
    if (ai.timeToUpdateAction > 0.0f) return;
    CheckTriggerAndSetAction(entity, ai, deltaTime, targetStands);
    if (runningAtStart != nullptr) runningAtStart->Process(deltaTime);
    ai.UpdateActionSuccess();
}

void NewMonsterAISystem::LogCooldowns(NewMonsterAIComponent& ai, const GameAILog& log) {
    if (!ai.IsFinishCooldown()) {
        log.LogAIGlobalCooldown([&] { return fmt::format("GLOBALCOOLDOWN: {0}", ai.GetTimeToResetCooldown()); });
    }
    log.LogRecovery([&] {
        std::string text = "RECOVERY: ";
        ai.GetActions(decision_);
        for (const AbsAction* action : decision_) {
            if (action->IsFinishLocalCooldown()) {
                text += fmt::format(" ( Action {0} Finish) ", action->ToString());
            } else {
                text += fmt::format(" ( Action {0} {1}s) ", action->ToString(), action->GetTimeToFinishRecovery());
            }
        }
        return text;
    });
}

void NewMonsterAISystem::CheckTriggerAndSetAction(core::Entity&, NewMonsterAIComponent& ai, float deltaTime,
                                                  bool currentTargetStands) {
    SetNextAction(ai, Decide(ai, ai.ActionsToDecide(decision_), deltaTime, currentTargetStands));
}

AbsAction* NewMonsterAISystem::Decide(NewMonsterAIComponent& ai, const NewMonsterAIComponent::ActionLists& actions,
                                      float deltaTime, bool currentTargetStands) {
    // The decision ends here however it ends, a throw included.
    struct Closing {
        NewMonsterAIComponent& ai;
        ~Closing() { ai.EndDecision(); }
    } closing{ai};
    ai.BeginDecision(currentTargetStands);
    // The choice wakes no action with points left (CanExcute tests them
    // before anything else), and in this pass an action's points change only
    // by its own triggers (the wake tests, the buffs and the event triggers
    // that also change points run at the choice or on state changes): when
    // every available action keeps points after its triggers, the choice
    // would find none and do nothing.
    bool choiceMayWake = false;
    for (const auto& list : actions) {
        for (AbsAction* action : list) {
            if (!action->HasTarget()) {
                action->decisionAvailability = AbsAction::Availability::No;
                continue;
            }
            if (action->manualDisable) {
                action->decisionAvailability = AbsAction::Availability::AskAtChoice;
                choiceMayWake = true;
                continue;
            }
            // IsAllowed's flag test holds for every action of the decision:
            // its lists are those of the fighter's flags.
            const bool allowed = action->IsEnable();
            action->decisionAvailability = allowed ? AbsAction::Availability::Yes : AbsAction::Availability::No;
            if (!allowed) continue;
            for (const auto& trigger : action->GetListTriggers()) {
                // When HasTarget has looked the target up, a test of the gap to
                // it only reads, and the level, which reads less, may go first.
                const bool fires =
                    trigger->TestsOnlyGapXToTarget() && action->TargetIsDecisionsDefault()
                        ? TriggerLevelLets(ai, ai.currentAction, *action, trigger->triggerLevel) && trigger->IsTrigger()
                        : trigger->IsTrigger() && TriggerLevelLets(ai, ai.currentAction, *action, trigger->triggerLevel);
                if (fires) trigger->OnTrigger(deltaTime, action->point);
            }
            for (const auto& condition : action->GetAwakeConditions()) condition->OnExcuteOutOfAction(deltaTime);
            if (!(action->point > 0.0f)) choiceMayWake = true;
        }
    }
    return choiceMayWake ? GetNextAction(ai, actions) : nullptr;
}

bool NewMonsterAISystem::CanTrigger(const NewMonsterAIComponent& ai, const AbsAction* current, const AbsAction& next,
                                    AbsTrigger& trigger) {
    return trigger.IsTrigger() && TriggerLevelLets(ai, current, next, trigger.triggerLevel);
}

AbsAction* NewMonsterAISystem::GetNextAction(NewMonsterAIComponent& ai,
                                             const NewMonsterAIComponent::ActionLists& actions) {
    for (const auto& list : actions) {
        for (AbsAction* action : list) {
            const AbsAction::Availability availability = action->decisionAvailability;
            const bool available = availability == AbsAction::Availability::AskAtChoice
                                       ? action->HasTarget() && action->IsAllowed()
                                       : availability == AbsAction::Availability::Yes;
            if (available && CanExcute(ai, ai.currentAction, *action)) return action;
        }
    }
    return nullptr;
}

bool NewMonsterAISystem::CanExcute(const NewMonsterAIComponent& ai, const AbsAction* current, AbsAction& next) {
    // With points left no action wakes (every AwakeCondition tests that first).
    const bool wakes = !(next.point > 0.0f) && next.AwakeCondition();
    if (current == nullptr) return wakes;
    if (!wakes) return false;
    bool free = current->IsInExitState();
    if (current->actionLevel == AIExcuteLevel::SUB_ACTION) free = free || next.actionLevel > AIExcuteLevel::SUB_ACTION;
    if (!next.IsFinishLocalCooldown()) return false;
    switch (next.actionLevel) {
        case AIExcuteLevel::SUB_ACTION:
        case AIExcuteLevel::DEFAULT:
            return free && ai.IsFinishCooldown();
        case AIExcuteLevel::BYPASS_GLOBAL_COOLDOWN:
            return free;
        case AIExcuteLevel::SUPER:
            return free || current->actionLevel != AIExcuteLevel::SUPER;
    }
    return false;
}

bool NewMonsterAISystem::CancelAnimation(const AbsAction* current, const AbsAction& next) {
    return current != nullptr && AITools::ExcuteLevelIsBigger(current->actionLevel, next.actionLevel);
}

void NewMonsterAISystem::SetNextAction(NewMonsterAIComponent& ai, AbsAction* next) {
    if (next == nullptr) return;
    AbsAction* current = ai.currentAction;
    if (current != nullptr && !current->IsInExitState()) current->SetExitState();
    const bool cancelAnimation = CancelAnimation(current, *next);
    ai.currentAction = next;
    next->SetAwakeState(cancelAnimation);
}

}  // namespace battle
